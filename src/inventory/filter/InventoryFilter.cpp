/*
 * Links filter choices to the tags that records carry, and tests a record's tags against the
 * choices a player has ticked. The constructor goes through the filter enums, finds a target for
 * each choice in one table and passes the pair to AddFilter. Checkfilter then walks
 * filterSettingList group by group: choices within a group are alternatives, but every group with
 * a ticked choice has to be met. GroupOf derives a group number from an enumerator's name, so
 * those names are part of the logic.
 */
#include "inventory/filter/InventoryFilter.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace gf {

InventoryFilter::InventoryFilter() {
    using enum COMMON_FILTER_VALUE;
    using Gear = EQUIPMENT_FILTER_TYPE;
    using Card = CARD_FILTER_TYPE;
    using Item = ITEM_FILTER_TYPE;
    using Character = CHARACTER_FILTER_TYPE;

    // A choice without a row of its own accepts what the first choice with the same label does.
    const std::vector<Setting> rows = {
        {Gear::RARITY1_1, RARITY1},
        {Gear::RARITY2_1, RARITY2},
        {Gear::RARITY3_1, RARITY3},
        {Gear::RARITY4_1, RARITY4},
        {Gear::RARITY5_1, RARITY5},
        {Gear::RARITY6_1, RARITY6},
        {Gear::WEAPON_2, EQUIPMENT_TYPE::WEAPON},
        {Gear::HAT_2, EQUIPMENT_TYPE::HAT},
        {Gear::BODY_2, EQUIPMENT_TYPE::BODY},
        {Gear::ACCESSORY_2, EQUIPMENT_TYPE::ACCESSORY},
        {Gear::GUARD_2, EQUIPMENT_TYPE::GUARD},
        {Gear::STR_3, STRPLUS},
        {Gear::AGI_3, AGIPLUS},
        {Gear::INT_3, INTPLUS},
        {Gear::DEX_3, DEXPLUS},
        {Gear::VIT_3, VITPLUS},
        {Gear::LUK_3, LUKPLUS},
        {Gear::ATK_3, ATKPLUS},
        {Gear::MATK_3, MATKPLUS},
        {Gear::DEF_3, DEFPLUS},
        {Gear::HP_3, HPPLUS},
        {Gear::SP_3, SPPLUS},
        {Gear::animalPercent_4, animalPercent},
        {Gear::undeadPercent_4, undeadPercent},
        {Gear::humanPercent_4, humanPercent},
        {Gear::manPercent_4, manPercent},
        {Gear::womanPercent_4, womanPercent},
        {Gear::godPercent_4, godPercent},
        {Gear::devilPercent_4, devilPercent},
        {Gear::elfPercent_4, elfPercent},
        {Gear::ghostPercent_4, ghostPercent},
        {Gear::slowPercent_4, slow},
        {Gear::stunPercent_4, stun},
        {Gear::frenzyPercent_4, frenzy},
        {Gear::rushstrikePercent_4, rushstrike},
        {Gear::atkDownPercent_4, atkdown},
        {Gear::hitDownPercent_4, hitdown},
        {Gear::guardBreakPercent_4, guardbreak},
        {Gear::firePillaOnAtkPercent_4, firePillaOnAtkPercent},
        {Gear::doubleDamageOnAtkPercent_4, doubleDamagePercent},
        {Card::DECK1_2, CARD_TYPE::DECK1},
        {Card::DECK2_2, CARD_TYPE::DECK2},
        {Card::DECK3_2, CARD_TYPE::DECK3},
        {Card::DECK4_2, CARD_TYPE::DECK4},
        {Card::ISACTIVE_3, ISACTIVE},
        {Card::ISPASSIVE_3, ISPASSIVE},
        {Card::MULTIPLETARGET_6, MULTIPLETARGET},
        {Card::AOE_6, AOE},
        {Card::NORMAL_4, ATTACK_TYPE::NORMAL},
        {Card::MAGICFIRE_4, ATTACK_TYPE::MAGIC_FIRE},
        {Card::MAGICWATER_4, ATTACK_TYPE::MAGIC_WATER},
        {Card::MAGICWIND_4, ATTACK_TYPE::MAGIC_WIND},
        {Card::HEALHP_4, ATTACK_TYPE::HEALHP},
        {Card::PHYSICLEFIRE_4, ATTACK_TYPE::PHYSICLE_FIRE},
        {Card::PHYSICLEWATER_4, ATTACK_TYPE::PHYSICLE_WATER},
        {Card::PHYSICLEWIND_4, ATTACK_TYPE::PHYSICLE_WIND},
        {Card::hpRegen_5, hpRegen},
        {Card::spRegen_5, spRegen},
        {Card::fleePlus_5, fleePlus},
        {Card::hitPlus_5, hitPlus},
        {Card::atkSpeedPlus_5, atkSpeedPlus},
        {Card::moveSpeedPlus_5, moveSpeedPlus},
        {Card::perFectDodgePlus_5, perFectDodgePlus},
        {Card::critical_5, criticalPlus},
        {Card::damageEverySecons_5, damageEverySecond},
        {Card::aoePhysicleDamagePercent_5, aoePhysicleDamagePercent},
        {Card::aoeBlackHolePercent_5, blackHolePercent},
        {Card::multiplePhysicleAttack_5, multiplePhysicleAttack},
        {Card::reflectDamagePercent_5, reflectDamagePercent},
        {Card::hpDrain_5, hpDrain},
        {Card::spDrain_5, spDrain},
        {Card::doubleAttackPercent_5, doubleAttackPercent},
        {Card::tripleAttackPercent_5, tripleAttackPercent},
        {Card::quadAttackPercent_5, quadAttackPercent},
        {Card::giftboxWalk_5, giftboxWalk},
        {Card::gemboxWalk_5, gemboxWalk},
        {Card::goldboxWalk_5, goldboxWalk},
        {Card::allHealTrap_5, allHealTrap},
        {Card::chaosTrap_5, chaosTrap},
        {Card::slowTrap_5, slowTrap},
        {Card::statusDownTrap_5, statusDownTrap},
        {Card::stunTrap_5, stunTrap},
        {Card::blackHoleTrap_5, blackHoleTrap},
        {Card::blizzardTrap_5, blizzardTrap},
        {Card::burstTrap_5, burstTrap},
        {Card::filePillaTrap_5, filePillaTrap},
        {Card::shockWaveTrap_5, shockWaveTrap},
        {Card::vermillionTrap_5, vermillionTrap},
        {Item::POTION_1, ITEM_TYPE::POTION},
        {Item::EGG_1, ITEM_TYPE::EGG},
        {Item::BOX_1, ITEM_TYPE::BOX},
        {Item::MATERIAL_1, ITEM_TYPE::MATERIAL},
        {Character::STR_2, CHARACTER_TYPE::STR},
        {Character::AGI_2, CHARACTER_TYPE::AGI},
        {Character::INT_2, CHARACTER_TYPE::INT},
        {Character::NOELEMENT_3, ELEMENT_TYPE::NOELEMENT},
        {Character::FIRE_3, ELEMENT_TYPE::FIRE},
        {Character::WATER_3, ELEMENT_TYPE::WATER},
        {Character::WIND_3, ELEMENT_TYPE::WIND},
        {Character::BEAST_4, TAG::animal},
        {Character::UNDEAD_4, TAG::undead},
        {Character::HUMAN_4, TAG::human},
        {Character::MAN_4, TAG::man},
        {Character::WOMAN_4, TAG::woman},
        {Character::GOD_4, TAG::god},
        {Character::DEVIL_4, TAG::devil},
        {Character::ELF_4, TAG::elf},
        {Character::GHOST_4, TAG::ghost},
        {Character::shadowPercent_5, shadow},
        {Character::healhpPercent_5, healhp},
        {Character::healspPercent_5, healsp},
    };

    // Runs over all enumerators of one filter enum, not just those in the table, so that choices
    // without a row get a target as well.
    const auto addChoices = [&](const auto& members) {
        // Each enumerator becomes a Choice, which carries its enum as kind besides its value, so
        // choices from different enums can share one list.
        for (const Choice choice : members) {
            // The choice's own row is looked up first, so a specific row wins over one that merely
            // shares the value.
            auto row = std::ranges::find(rows, choice, &Setting::filter);
            if (row == rows.end())
                row = std::ranges::find(rows, choice.value, [](const Setting& other) { return other.filter.value; });
            // A choice that finds no row either way is left out. Checkfilter looks only at filed
            // settings, so ticking such a choice would restrict nothing.
            if (row != rows.end()) AddFilter(choice, row->target);
        }
    };
    addChoices(EnumValues<Gear>());
    addChoices(EnumValues<Card>());
    addChoices(EnumValues<Item>());
    // The table has no row for this enum, so its choices depend wholly on sharing a value with a
    // row of another one.
    addChoices(EnumValues<SHOP_FILTER_TYPE>());
    addChoices(EnumValues<Character>());
}

int InventoryFilter::GroupOf(Choice filter) {
    // The number after the last underscore is the group: "WEAPON_2" gives 2 and "animalPercent_4"
    // gives 4. Renaming an enumerator can therefore move it to another group.
    const std::string name = filter.kind->Name(filter.value);
    const size_t underscore = name.rfind('_');
    // A name without an underscore, or with something other than a number after it, falls into
    // group 1.
    return underscore == std::string::npos ? 1 : ParseInt(name.substr(underscore + 1)).value_or(1);
}

// Suppose two rarities are ticked in group 1 and HAT in group 2. A hat of either rarity passes;
// body armour of the same rarity meets group 1 but fails group 2. With nothing ticked, every
// record passes, even one without tags.
bool InventoryFilter::Checkfilter(const std::vector<Choice>& filter, const std::vector<FilterTag>& targetList) const {
    for (const auto& [group, settings] : filterSettingList) {
        // Both flags start afresh for each group, so a match in one cannot make up for a miss in
        // another.
        bool restricts = false, satisfied = false;
        for (const Setting& setting : settings) {
            // Choices that are not ticked are passed over, so a group without any ticked choice
            // leaves restricts false and lets the record through.
            if (std::ranges::count(filter, setting.filter) == 0) continue;
            restricts = true;
            // One matching tag is enough, and later misses in the group don't undo it.
            satisfied = satisfied || std::ranges::count(targetList, setting.target) > 0;
        }
        // One unmet group settles the answer, so the remaining groups are not looked at.
        if (restricts && !satisfied) return false;
    }
    return true;
}

}  // namespace gf
