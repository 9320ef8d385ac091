#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "core/loop/CorutineManager.h"
#include "engine/FreshStart.h"

namespace gf {

/// A spot that sends the main character to another map. Every map change reloads the game scene, and the static
/// fields carry the destination across.
class WarpPoint : public Updated<> {
public:
    /// How near the main character must come.
    static constexpr float kReach = 1.5f;

    /// Emptied when that map has loaded.
    static inline std::optional<MAPENUM> NextMap;
    /// The level of the current stage.
    static inline int NextMapLv = 1;
    /// The name of the warp to arrive at; "any" picks one. Emptied once used.
    static inline std::string NextSpawnPoint;
    /// An exact place to arrive at instead. Emptied once used.
    static inline std::optional<Vec2> OverrideWarpPoint;
    static inline const KeptForGood keptForGood_{[] {
        NextMap.reset();
        NextMapLv = 1;
        NextSpawnPoint.clear();
        OverrideWarpPoint.reset();
    }};

    void UpdateMe() override;
    void DoWarp();

    /// Where a character that arrives by this warp's name is put.
    Ref<Object> spawnPoint;
    MAPENUM toMap = MAPENUM::PUD_TOWN_1001;
    std::string toSpawn;
    /// How much deeper into a dungeon it leads.
    int plusMonLevel = 0;
    bool warpAble = false;
    FIELDS(spawnPoint, toMap, toSpawn, plusMonLevel, warpAble)

private:
    void Watch(const Object& player, bool autoAttacking);

    bool endProcess = false;
    float time = 0;
    float nextMsgTime = 0;
};

}  // namespace gf
