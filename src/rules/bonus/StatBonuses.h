#pragma once

#include "core/GlobalEnum.h"

namespace gf {

class EquipData;
class EquipSkillData;
class PartySkillData;

/// What a character has beyond its stat block, for the length of one call. One that is left out counts as zeros.
struct StatBonuses {
    const EquipData* eqData = nullptr;
    const EquipSkillData* eqSkillData = nullptr;
    const PartySkillData* partySkillData = nullptr;

    // One passive, from each source.
    float Worn(PASSIVE_TYPE type) const;
    float Own(PASSIVE_TYPE type) const;
    float Party(PASSIVE_TYPE type) const;
    /// `base`, plus the character's own passive, plus the party's.
    float Passive(PASSIVE_TYPE type, float base = 0) const { return base + Own(type) + Party(type); }
    /// The same two, each cut to a whole number first.
    int64_t WholePassive(PASSIVE_TYPE type) const;
    /// One of the equipment's sums.
    template <class Number>
    Number Worn(Number EquipData::* sum) const {
        return eqData ? eqData->*sum : 0;
    }

    /// What all three add to a main stat.
    float Stat(STATUS_POINT stat, float base = 0) const;
    /// The same, with each passive cut to a whole number first.
    int WholeStat(STATUS_POINT stat) const;
};

}  // namespace gf
