#pragma once

#include <memory>
#include <string>

#include "engine/object/Object.h"
#include "online/avatar/OtherPlayerData.h"

namespace gf {

class RealtimeDatabase;

/// A made-up player for developers, who hops about where the main character stood when it was made.
class OnlineBot : public Component {
public:
    static void AddBot();

protected:
    void OnStart() override { StartRoutine(Appear()); }

private:
    Routine Appear();
    void OnUpdate() override;

    OtherPlayerData otpData;
    Cell myposi{0};
    std::string key;
    /// In real time.
    double nextUpdate = 0;
    /// Its own, since nobody may write under another's key.
    std::shared_ptr<RealtimeDatabase> connection_;
};

}  // namespace gf
