#pragma once

#include "data/master/MMonster.h"
#include "data/master/RankTable.h"
#include "data/player/TPlayerCharacter.h"

namespace gf {

/// An owned character with its species. Its passive slots count from 1: four of the species', then the bought ones.
struct PlayerData {
    static constexpr int kSpeciesSlots = 4;
    static constexpr int kPassiveSlots = kSpeciesSlots + TPlayerCharacter::maxExSlot;
    /// The rebirths that each further slot of the species' takes to open.
    static constexpr RankTable<int> needRebornLv = {20, 15, 10, 5, 3, 1};

    std::shared_ptr<TPlayerCharacter> tPlayerCharacter;
    std::shared_ptr<MMonster> baseMonsterData;

    /// The passive skill in a slot, open or not; 0 when it is empty.
    int GetPassiveSkillId(int lv) const;
    bool IsSkillActive(int lv) const;
    /// 9999 for a slot that rebirths do not open.
    int GetRequireReborn(int lv) const;
};

}  // namespace gf
