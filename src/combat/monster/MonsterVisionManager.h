#pragma once

#include "core/loop/CorutineManager.h"

namespace gf {

class Actor;
class Monster;

/// Whether a monster is aware of the main character. An aggressive one notices it nearby; a passive one only when hit.
class MonsterVisionManager : public Updated<> {
public:
    void TargetMainPlayer(bool waitforPlayer);
    /// Loses sight of its target.
    void Forget();

    void UpdateMe() override { CheckRange(); }

    Ref<Actor> targetObj;
    bool InVisionRange = false;
    bool IsAggressive = false;
    bool TargetMainAtStart = false;

    FIELDS(IsAggressive)

protected:
    void OnStart() override;

private:
    void CheckRange();
    Routine WaitForPlayerAndTarget();

    Ref<Monster> ac;
};

}  // namespace gf
