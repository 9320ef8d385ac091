/*
 * Adds up what worn equipment, the character's own passives and the party's give, with a null
 * source counting as 0. For the main stats a table pairs an equipment sum with its passive; Stat
 * keeps fractions, while WholeStat cuts them.
 */
#include "rules/bonus/StatBonuses.h"

#include "rules/bonus/EquipData.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"

namespace gf {
namespace {

/// In the order of STATUS_POINT.
constexpr struct {
    int EquipData::* worn;
    PASSIVE_TYPE passive;
} kStatSources[] = {
    {&EquipData::STR, PASSIVE_TYPE::strPlus}, {&EquipData::INT, PASSIVE_TYPE::intPlus},
    {&EquipData::VIT, PASSIVE_TYPE::vitPlus}, {&EquipData::AGI, PASSIVE_TYPE::agiPlus},
    {&EquipData::DEX, PASSIVE_TYPE::dexPlus}, {&EquipData::LUK, PASSIVE_TYPE::lukPlus},
};

// The cast turns a negative value into a huge one, so this single test guards both ends of
// kStatSources.
bool IsStat(STATUS_POINT stat) { return static_cast<size_t>(stat) < std::size(kStatSources); }

}  // namespace

float StatBonuses::Worn(PASSIVE_TYPE type) const { return eqData ? eqData->GetValue(type) : 0; }
float StatBonuses::Own(PASSIVE_TYPE type) const { return eqSkillData ? eqSkillData->GetValue(type) : 0; }
float StatBonuses::Party(PASSIVE_TYPE type) const { return partySkillData ? partySkillData->GetValue(type) : 0; }

// Own 1.7 and party 1.6 make 1 + 1 = 2 here, where Passive gives 3.3.
int64_t StatBonuses::WholePassive(PASSIVE_TYPE type) const { return int64_t{ToInt(Own(type))} + ToInt(Party(type)); }

float StatBonuses::Stat(STATUS_POINT stat, float base) const {
    // A value outside the table gives 0, not `base`.
    if (!IsStat(stat)) return 0;
    const auto& source = kStatSources[static_cast<int>(stat)];
    return Passive(source.passive, base + Worn(source.worn));
}

int StatBonuses::WholeStat(STATUS_POINT stat) const {
    if (!IsStat(stat)) return 0;
    const auto& source = kStatSources[static_cast<int>(stat)];
    return Saturate(Worn(source.worn) + WholePassive(source.passive));
}

}  // namespace gf
