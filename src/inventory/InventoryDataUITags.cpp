/*
 * Turns a record's master data into the flat list of tags that the inventory filter compares with
 * the player's choices. GetFilterList builds the list at its first call and keeps it in the
 * record, so a later change to the record's data does not show in it. InitFilterList adds the
 * rarity and then hands whichever sources are set to the helpers, which append to the same vector.
 */
#include <algorithm>

#include "data/master/MActiveSkill.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/EquipmentData.h"
#include "data/player/ItemData.h"
#include "data/player/PlayerData.h"
#include "data/player/SkillData.h"
#include "inventory/InventoryDataUI.h"
#include "rules/bonus/Passives.h"

namespace gf {
namespace {

using enum COMMON_FILTER_VALUE;
using Tags = std::vector<FilterTag>;

constexpr RankTable<COMMON_FILTER_VALUE> kRarities = {RARITY1, RARITY2, RARITY3, RARITY4, RARITY5, RARITY6};

// Adding a stat to the filter takes a row here; the tag is given for a positive bonus, whatever
// its size.
constexpr struct {
    int_ MEquipment::* stat;
    COMMON_FILTER_VALUE tag;
} kEquipmentStats[] = {
    {&MEquipment::STR, STRPLUS}, {&MEquipment::AGI, AGIPLUS},   {&MEquipment::INT, INTPLUS},
    {&MEquipment::DEX, DEXPLUS}, {&MEquipment::VIT, VITPLUS},   {&MEquipment::LUK, LUKPLUS},
    {&MEquipment::atk, ATKPLUS}, {&MEquipment::mAtk, MATKPLUS}, {&MEquipment::def, DEFPLUS},
    {&MEquipment::hp, HPPLUS},   {&MEquipment::sp, SPPLUS},
};

// The check runs over the tags already in the list, so a passive found through an earlier list is
// not added twice either.
template <class Holder>
void AddPassives(Tags& tags, const Holder& holder, Passives::List passives) {
    for (const Passives::Info& passive : passives) {
        // Attack and defence against one race share a tag.
        if (holder.GetValue(passive.type) > 0 && std::ranges::count(tags, FilterTag(passive.filter)) == 0)
            tags.push_back(passive.filter);
    }
}

void AddEquipment(Tags& tags, const MEquipment& piece) {
    tags.push_back(piece.equipmentType());
    for (const auto& [stat, tag] : kEquipmentStats) {
        if (piece.*stat > 0) tags.push_back(tag);
    }
    AddPassives(tags, piece, Passives::OfEquipment());
}

void AddCard(Tags& tags, const SkillData& card) {
    tags.push_back(card.cardData->Type());
    if (const auto& skill = card.activeSkill) {
        tags.push_back(ISACTIVE);
        // One target gives neither tag; three targets with selfTarget set give both MULTIPLETARGET
        // and AOE.
        if (skill->targetNum >= 2) tags.push_back(MULTIPLETARGET);
        if (skill->targetNum >= 2 && skill->selfTarget) tags.push_back(AOE);
        tags.push_back(skill->atkType_());
    }
    if (card.passiveSkill) {
        tags.push_back(ISPASSIVE);
        AddPassives(tags, *card.passiveSkill, Passives::Growing());
    }
}

void AddSpecies(Tags& tags, const MMonster& species) {
    tags.push_back(species.Type());
    tags.push_back(species.Element());
    for (const Passives::Race& race : Passives::kRaces) {
        if (species.IsTag(race.tag)) tags.push_back(race.tag);
    }
    for (const Passives::List list : {Passives::Racial(), Passives::Unique(), Passives::Dropped()})
        AddPassives(tags, species, list);
}

}  // namespace

// The reference points into the record, so it must not be kept longer than the record.
const std::vector<FilterTag>& InventoryDataUI::GetFilterList() const {
    if (!filterList) InitFilterList();
    return *filterList;
}

void InventoryDataUI::InitFilterList() const {
    // Emplaced before anything is added, so a record that matches nothing keeps an empty list and
    // is not worked out again.
    Tags& tags = filterList.emplace();
    if (const auto tag = AtRank(kRarities, rarity)) tags.push_back(*tag);
    if (eqData) AddEquipment(tags, *eqData->equipment);
    if (cardData) AddCard(tags, *cardData);
    if (itemData) tags.push_back(itemData->item->itemType());
    if (playerData) AddSpecies(tags, *playerData->baseMonsterData);
}

}  // namespace gf
