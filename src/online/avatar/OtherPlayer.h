#pragma once

#include <string>

#include "engine/FreshStart.h"
#include "field/actor/SteppedActor.h"

namespace gf {

class OtherPlayerMovementController;
struct CharacterSheets;
struct OtherPlayerData;

/// The avatar of another player on this map.
class OtherPlayer : public SteppedActor {
public:
    /// Takes that player's looks and name. It waits far off the map until it is told where to stand.
    void Become(const OtherPlayerData& data, CharacterSheets sheets);
    void UpdateMe() override;
    /// Holds every avatar still for that much game time.
    static void DelayProcess(float delayTime);

    Ref<OtherPlayerMovementController> movementController();

    std::string userKey;

private:
    static inline float nextProcessAble = 0;
    static inline const KeptForGood keptForGood_{[] { nextProcessAble = 0; }};
};

}  // namespace gf
