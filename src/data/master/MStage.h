#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/base/Fields.h"

namespace gf {

/// One map. Its id is a MAPENUM.
struct MStage {
    static constexpr std::string_view kName = "MStage";

    int id = 0;
    /// A comma list of the templates that its obstacles are made from.
    std::string objRef;
    int blockRate = 0, stageLv = 0, stageNameId = 0, bgmId = 0;
    int spawnId = 0, spawnIdSub1 = 0, spawnIdSub2 = 0;
    /// The chance in percent that a monster spawns as a boss.
    int bossRate = 0;
    /// The map that this one belongs to; 0 when it is its own root.
    int rootMap = 0;
    int mapType = 0;
    std::string weather;
    FIELDS(id, objRef, blockRate, stageLv, stageNameId, bgmId, spawnId, spawnIdSub1, spawnIdSub2, bossRate, rootMap,
           mapType, weather)

    static std::shared_ptr<MStage> Get(int id);
    static std::shared_ptr<MStage> Get(MAPENUM map) { return Get(static_cast<int>(map)); }

    MAPENUM Map() const { return static_cast<MAPENUM>(id); }
    MAP_TYPE MapType() const { return static_cast<MAP_TYPE>(mapType); }

    std::shared_ptr<MSpawn> GetSpawn() const;
    std::shared_ptr<MSpawn> GetSpawnSub1() const;
    std::shared_ptr<MSpawn> GetSpawnSub2() const;
    bool NamesSpawn(int group) const { return group == spawnId || group == spawnIdSub1 || group == spawnIdSub2; }
};

}  // namespace gf
