/*
 * Holds one table row for each kind of passive it knows and hands the rows out, singly by type or
 * as runs of neighbours. Of searches the table, and Between turns two of its rows into a span,
 * from which each named list is cut. The lists are therefore views of one static table: they copy
 * nothing, never dangle and may overlap. CardMenuHelper walks them to build its rows in table
 * order, so the order here decides both what a list holds and how it is shown.
 */
#include "rules/bonus/Passives.h"

#include <algorithm>

#include "core/Define.h"

namespace gf::Passives {
namespace {

using enum PASSIVE_TYPE;
using enum MTEXT_NUM;
using namespace Define;
using Filter = COMMON_FILTER_VALUE;

// Row order is part of the logic. The boxes and traps come first, then the stats up to lukPlus,
// the eighteen race rows, the seven statuses, the two on-hit extras and the three pet rows. A row
// moved across one of these borders joins or leaves a list, and a new row placed inside a run
// joins the lists that cover it. Rows from animalAtkPercent on give no perLevel or style, so they
// take 0 and "0.0" and do not grow with a card's level. A race's attack and defence rows share one
// filter value.
constexpr Info kAll[] = {
    {giftboxWalk, UI_wGiftBox0, Filter::giftboxWalk, giftboxWalkPercent_perLv, "0.0"},
    {gemboxWalk, UI_wGemBox0, Filter::gemboxWalk, gemboxWalkPercent_perLv, "0.0"},
    {goldboxWalk, UI_wGoldBox0, Filter::goldboxWalk, goldboxWalkPercent_perLv, "0.0"},
    {allHealTrap, UI_wHealTrap0, Filter::allHealTrap, allHealTrapPercent_perLv, "0.0"},
    {chaosTrap, UI_wChaosTrap0, Filter::chaosTrap, chaosTrapPercent_perLv, "0.0"},
    {slowTrap, UI_wSlowTrap0, Filter::slowTrap, slowTrapPercent_perLv, "0.0"},
    {statusDownTrap, UI_wStatusDownTrap0, Filter::statusDownTrap, statusDownTrapPercent_perLv, "0.0"},
    {stunTrap, UI_wStunTrap0, Filter::stunTrap, stunTrapPercent_perLv, "0.0"},
    {blackHoleTrap, UI_wBlackHoleTrap0, Filter::blackHoleTrap, blackHoleTrapPercent_perLv, "0.0"},
    {blizzardTrap, UI_wIceTrap0, Filter::blizzardTrap, blizzardTrapPercent_perLv, "0.0"},
    {burstTrap, UI_wSilverTrap0, Filter::burstTrap, burstTrapPercent_perLv, "0.0"},
    {filePillaTrap, UI_wFireTrap0, Filter::filePillaTrap, filePillaTrapPercent_perLv, "0.0"},
    {shockWaveTrap, UI_wWindTrap0, Filter::shockWaveTrap, shockWaveTrapPercent_perLv, "0.0"},
    {vermillionTrap, UI_wVermillionTrap0, Filter::vermillionTrap, vermillionTrapPercent_perLv, "0.0"},
    {multiplePhysicleAttack, UI_Multipleattacktarget0, Filter::multiplePhysicleAttack, multiplePhysicleAttack_perLv,
     "0"},
    {aoePhysicleDamagePercent, UI_AOEAttack0, Filter::aoePhysicleDamagePercent, aoePhysicleDamagePercent_perLv, "0.0"},
    {blackHolePercent, UI_PullnearbyMonster0, Filter::blackHolePercent, blackHolePercent_perLv, "0.0"},
    {reflectDamagePercent, UI_Reflectdamagechance0, Filter::reflectDamagePercent, reflectDamagePercent_perLv, "0.0"},
    {hpDrain, UI_HPabsorbchance0, Filter::hpDrain, hpDrain_perLv, "0.0"},
    {spDrain, UI_SPabsorbchance0, Filter::spDrain, spDrain_perLv, "0.0"},
    {doubleAttackPercent, UI_Doubleattackchance0, Filter::doubleAttackPercent, doubleAttackPercent_perLv, "0.0"},
    {tripleAttackPercent, UI_Tripleattackchance0, Filter::tripleAttackPercent, tripleAttackPercent_perLv, "0.0"},
    {quadAttackPercent, UI_Quadrupleattackchance0, Filter::quadAttackPercent, quadAttackPercent_perLv, "0.0"},
    {damageEverySecons, UI_Attacknearbyenemyeversec0, Filter::damageEverySecond, damageEverySecons_perLv, "0"},
    {hpRegen, UI_RecoveryHPevery10sec0, Filter::hpRegen, hpRegen_perLv, "0"},
    {spRegen, UI_RecoverySPevery10sec0, Filter::spRegen, spRegen_perLv, "0"},
    {hpPlus, UI_MENU_COMMON_STATUS_HP0, Filter::HPPLUS, hpPlus_perLv, "0"},
    {spPlus, UI_MENU_COMMON_STATUS_SP0, Filter::SPPLUS, spPlus_perLv, "0"},
    {atkPlus, UI_MENU_COMMON_STATUS_ATK0, Filter::ATKPLUS, atkPlus_perLv, "0"},
    {mAtkPlas, UI_MENU_COMMON_STATUS_MATK0, Filter::MATKPLUS, mAtkPlas_perLv, "0"},
    {defPlus, UI_MENU_COMMON_STATUS_DEF0, Filter::DEFPLUS, defPlus_perLv, "0"},
    {fleePlus, UI_MENU_COMMON_STATUS_FLEE0, Filter::fleePlus, fleePlus_perLv, "0"},
    {hitPlus, UI_MENU_COMMON_STATUS_HIT0, Filter::hitPlus, hitPlus_perLv, "0"},
    {atkSpeedPlus, UI_MENU_COMMON_STATUS_ATKSPDMINUS, Filter::atkSpeedPlus, atkSpeedPlus_perLv, "0.00"},
    {moveSpeedPlus, UI_MENU_COMMON_STATUS_MOVESPD0, Filter::moveSpeedPlus, moveSpeedPlus_perLv, "0.00"},
    {perFectDodgePlus, UI_MENU_COMMON_STATUS_PERFECTDODGE0, Filter::perFectDodgePlus, perFectDodgePlus_perLv, "0.00"},
    {critical, UI_MENU_COMMON_STATUS_CRITICAL0, Filter::criticalPlus, criticalPercent_perLv, "0.0"},
    {strPlus, UI_MENU_COMMON_STATUS_STR0, Filter::STRPLUS, strPlus_perLv, "0"},
    {vitPlus, UI_MENU_COMMON_STATUS_VIT0, Filter::VITPLUS, vitPlus_perLv, "0"},
    {intPlus, UI_MENU_COMMON_STATUS_INT0, Filter::INTPLUS, intPlus_perLv, "0"},
    {agiPlus, UI_MENU_COMMON_STATUS_AGI0, Filter::AGIPLUS, agiPlus_perLv, "0"},
    {dexPlus, UI_MENU_COMMON_STATUS_DEX0, Filter::DEXPLUS, dexPlus_perLv, "0"},
    {lukPlus, UI_MENU_COMMON_STATUS_LUK0, Filter::LUKPLUS, lukPlus_perLv, "0"},
    {animalAtkPercent, UI_MENU_EQUIPMENT_Extradamagetoanimal0, Filter::animalPercent},
    {undeadAtkPercent, UI_MENU_EQUIPMENT_Extradamagetoundead0, Filter::undeadPercent},
    {humanAtkPercent, UI_MENU_EQUIPMENT_Extradamagetohuman0, Filter::humanPercent},
    {manAtkPercent, UI_MENU_EQUIPMENT_Extradamagetomen0, Filter::manPercent},
    {womanAtkPercent, UI_MENU_EQUIPMENT_Extradamagetowomen0, Filter::womanPercent},
    {godAtkPercent, UI_MENU_EQUIPMENT_Extradamagetogod0, Filter::godPercent},
    {devilAtkPercent, UI_MENU_EQUIPMENT_Extradamagetodevil0, Filter::devilPercent},
    {elfAtkPercent, UI_MENU_EQUIPMENT_Extradamagetoelf0, Filter::elfPercent},
    {ghostAtkPercent, UI_MENU_EQUIPMENT_Extradamagetoghost0, Filter::ghostPercent},
    {animalDefPercent, UI_MENU_EQUIPMENT_Extradefensetoanimal0, Filter::animalPercent},
    {undeadDefPercent, UI_MENU_EQUIPMENT_Extradefensetoundead0, Filter::undeadPercent},
    {humanDefPercent, UI_MENU_EQUIPMENT_Extradefensetohuman0, Filter::humanPercent},
    {manDefPercent, UI_MENU_EQUIPMENT_Extradefensetomen0, Filter::manPercent},
    {womanDefPercent, UI_MENU_EQUIPMENT_Extradefensetowomen0, Filter::womanPercent},
    {godDefPercent, UI_MENU_EQUIPMENT_Extradefensetogod0, Filter::godPercent},
    {devilDefPercent, UI_MENU_EQUIPMENT_Extradefensetodevil0, Filter::devilPercent},
    {elfDefPercent, UI_MENU_EQUIPMENT_Extradefensetoelf0, Filter::elfPercent},
    {ghostDefPercent, UI_MENU_EQUIPMENT_Extradefensetoghost0, Filter::ghostPercent},
    {stun, UI_Stun0, Filter::stun},
    {slow, UI_Slow0, Filter::slow},
    {frenzy, UI_Frenzy0, Filter::frenzy},
    {rushstrike, UI_RushStrike0, Filter::rushstrike},
    {atkdown, UI_ATKDown0, Filter::atkdown},
    {hitdown, UI_HITDown0, Filter::hitdown},
    {guardbreak, UI_GuardBreak0, Filter::guardbreak},
    {firePillaOnAtkPercent, UI_MENU_EQUIPMENT_FirePillaAtk0, Filter::firePillaOnAtkPercent},
    {doubleLastDamageOnAtkPercent, UI_MENU_EQUIPMENT_DoubleDamageAtk0, Filter::doubleDamagePercent},
    {shadow, UI_PetCreateShadow0, Filter::shadow},
    {healhp, UI_PetHealHp0, Filter::healhp},
    {healsp, UI_PetHealSp0, Filter::healsp},
};

// Both ends are included, hence the + 1: firePillaOnAtkPercent to doubleLastDamageOnAtkPercent
// gives a span of 2 rows. The first type must not stand below the last one in kAll, whatever their
// enum values, or the end would lie before the start.
List Between(PASSIVE_TYPE first, PASSIVE_TYPE last) { return {&Of(first), &Of(last) + 1}; }

}  // namespace

// Returns the row itself and not a copy, because Between does pointer arithmetic on its address.
// The result of the search is dereferenced unchecked, so the type must have a row in kAll; a value
// added to the enum needs its row before it is passed here.
const Info& Of(PASSIVE_TYPE type) { return *std::ranges::find(kAll, type, &Info::type); }

// Includes all of Dropped, so code that walks both lists meets the boxes and traps twice.
List Growing() { return Between(giftboxWalk, lukPlus); }
List Dropped() { return Between(giftboxWalk, vermillionTrap); }
// All nine attack rows come before the nine defence rows, while kRaces pairs the two for one race
// at a time.
List Racial() { return Between(animalAtkPercent, ghostDefPercent); }
List OnHitExtras() { return Between(firePillaOnAtkPercent, doubleLastDamageOnAtkPercent); }
// Runs on from the races through the seven statuses to the two extras, 27 rows in all, and so
// contains Racial and OnHitExtras whole.
List OfEquipment() { return Between(animalAtkPercent, doubleLastDamageOnAtkPercent); }
// Starts just after the races and shares nine rows with OfEquipment; shadow, healhp and healsp lie
// beyond the end of that list.
List Unique() { return Between(stun, healsp); }

}  // namespace gf::Passives
