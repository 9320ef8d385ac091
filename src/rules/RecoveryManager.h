#pragma once

#include "core/loop/CorutineManager.h"
#include "engine/object/Object.h"

namespace gf {

/// Gives the main character some HP and SP back after every ten seconds of play. A menu or a death restarts the count.
class RecoveryManager : public Updated<> {
public:
    void UpdateMe() override;

protected:
    void OnStart() override { StartRoutine(WaitForPlayer()); }

private:
    Routine WaitForPlayer();

    bool IsReady = false;
    /// The game time of the last regeneration or pause.
    float recoverTime_ = 0;
    float nextUpdate = 0;
};

}  // namespace gf
