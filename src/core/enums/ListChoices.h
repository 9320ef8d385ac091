/*
 * Numbers the conditions that records are tested for, and the filter and sorting choices for
 * equipment, cards, characters, items and the shop. COMMON_FILTER_VALUE counts up from 0 while the
 * choices carry text ids, so one can't be cast to the other: the first rarity is 1 there and 1140
 * as RARITY1_1. Choices with the same id in different lists share a label, as ATK_3 and atkPlus_5
 * do with 1152. A new choice needs its id written out, or it takes the previous value plus one.
 */
#pragma once

#include "engine/base/Enum.h"

namespace gf {
// Inline, so a list can be named directly in gf or through GlobalEnum. NONE recurs in each list,
// so the list's name belongs in front of it.
inline namespace GlobalEnum {

/// The conditions that filters test a record for.
ENUM(COMMON_FILTER_VALUE, NONE, RARITY1, RARITY2, RARITY3, RARITY4, RARITY5, RARITY6, STRPLUS, AGIPLUS, INTPLUS,
     DEXPLUS, VITPLUS, LUKPLUS, ATKPLUS, MATKPLUS, DEFPLUS, HPPLUS, SPPLUS, hpRegen, spRegen, fleePlus, hitPlus,
     criticalPlus, atkSpeedPlus, moveSpeedPlus, perFectDodgePlus, animalPercent, undeadPercent, humanPercent,
     manPercent, womanPercent, godPercent, devilPercent, elfPercent, ghostPercent, ISACTIVE, ISPASSIVE, MULTIPLETARGET,
     AOE, damageEverySecond, aoePhysicleDamagePercent, blackHolePercent, multiplePhysicleAttack, reflectDamagePercent,
     hpDrain, spDrain, doubleAttackPercent, tripleAttackPercent, quadAttackPercent, shadow, slow, stun, frenzy, atkdown,
     hitdown, guardbreak, healhp, healsp, rushstrike, giftboxWalk, gemboxWalk, goldboxWalk, allHealTrap, chaosTrap,
     slowTrap, statusDownTrap, stunTrap, blackHoleTrap, blizzardTrap, burstTrap, filePillaTrap, shockWaveTrap,
     vermillionTrap, firePillaOnAtkPercent, doubleDamagePercent);

// A choice's value is the text id of its label. A filter's name ends with the number of its group.

ENUM(EQUIPMENT_FILTER_TYPE, NONE, ALL = 1198, RARITY1_1 = 1140, RARITY2_1 = 1141, RARITY3_1 = 1142, RARITY4_1 = 1143,
     RARITY5_1 = 1144, RARITY6_1 = 1145, WEAPON_2 = 1010, HAT_2 = 1011, BODY_2 = 1012, ACCESSORY_2 = 1013,
     GUARD_2 = 1014, STR_3 = 1146, AGI_3 = 1147, INT_3 = 1148, DEX_3 = 1149, VIT_3 = 1150, LUK_3 = 1151, ATK_3 = 1152,
     MATK_3 = 1153, DEF_3 = 1154, HP_3 = 1161, SP_3 = 1162, animalPercent_4 = 1163, undeadPercent_4 = 1164,
     humanPercent_4 = 1165, manPercent_4 = 1166, womanPercent_4 = 1167, godPercent_4 = 1168, devilPercent_4 = 1169,
     elfPercent_4 = 1170, ghostPercent_4 = 1171, slowPercent_4 = 1385, stunPercent_4 = 1386, frenzyPercent_4 = 1387,
     atkDownPercent_4 = 1388, hitDownPercent_4 = 1389, guardBreakPercent_4 = 1390, rushstrikePercent_4 = 1455,
     firePillaOnAtkPercent_4 = 1507, doubleDamageOnAtkPercent_4 = 1508);

// Only the name tells the group, not the position: the two choices of group 6 stand between groups
// 3 and 4. The ids don't rise steadily either, since agiPlus_5 (1147) comes after vitPlus_5
// (1150), so a range of ids can't stand for a group.
ENUM(CARD_FILTER_TYPE, NONE, ALL = 1198, RARITY1_1 = 1140, RARITY2_1 = 1141, RARITY3_1 = 1142, RARITY4_1 = 1143,
     RARITY5_1 = 1144, RARITY6_1 = 1145, DECK1_2 = 1082, DECK2_2 = 1083, DECK3_2 = 1084, DECK4_2 = 1085,
     ISACTIVE_3 = 1057, ISPASSIVE_3 = 1058, MULTIPLETARGET_6 = 1172, AOE_6 = 1173, NORMAL_4 = 1086, MAGICFIRE_4 = 1087,
     MAGICWATER_4 = 1088, MAGICWIND_4 = 1089, HEALHP_4 = 1090, PHYSICLEFIRE_4 = 1091, PHYSICLEWATER_4 = 1092,
     PHYSICLEWIND_4 = 1093, hpRegen_5 = 1174, spRegen_5 = 1175, hpPlus_5 = 1161, spPlus_5 = 1162, atkPlus_5 = 1152,
     mAtkPlas_5 = 1153, defPlus_5 = 1154, fleePlus_5 = 1155, hitPlus_5 = 1156, atkSpeedPlus_5 = 1157,
     moveSpeedPlus_5 = 1158, perFectDodgePlus_5 = 1159, strPlus_5 = 1146, intPlus_5 = 1148, dexPlus_5 = 1149,
     vitPlus_5 = 1150, agiPlus_5 = 1147, lukPlus_5 = 1151, critical_5 = 1160, damageEverySecons_5 = 1176,
     aoePhysicleDamagePercent_5 = 1177, aoeBlackHolePercent_5 = 1453, multiplePhysicleAttack_5 = 1178,
     reflectDamagePercent_5 = 1179, hpDrain_5 = 1180, spDrain_5 = 1181, doubleAttackPercent_5 = 1182,
     tripleAttackPercent_5 = 1183, quadAttackPercent_5 = 1184, giftboxWalk_5 = 1471, gemboxWalk_5 = 1472,
     goldboxWalk_5 = 1473, allHealTrap_5 = 1474, chaosTrap_5 = 1475, slowTrap_5 = 1476, statusDownTrap_5 = 1477,
     stunTrap_5 = 1478, blackHoleTrap_5 = 1479, blizzardTrap_5 = 1480, burstTrap_5 = 1481, filePillaTrap_5 = 1482,
     shockWaveTrap_5 = 1483, vermillionTrap_5 = 1484);

// A group number counts only within its own list: text 1146 is STR_2 here, STR_3 for equipment and
// strPlus_5 for cards. Groups 4 and 5 look alike but are separate choices with separate labels,
// such as BEAST_4 with 1189 and animalPercent_5 with 1163.
ENUM(CHARACTER_FILTER_TYPE, NONE, ALL = 1198, RARITY1_1 = 1140, RARITY2_1 = 1141, RARITY3_1 = 1142, RARITY4_1 = 1143,
     RARITY5_1 = 1144, RARITY6_1 = 1145, STR_2 = 1146, AGI_2 = 1147, INT_2 = 1148, NOELEMENT_3 = 1185, FIRE_3 = 1186,
     WATER_3 = 1187, WIND_3 = 1188, BEAST_4 = 1189, UNDEAD_4 = 1190, HUMAN_4 = 1191, MAN_4 = 1192, WOMAN_4 = 1193,
     GOD_4 = 1194, DEVIL_4 = 1195, ELF_4 = 1196, GHOST_4 = 1197, animalPercent_5 = 1163, undeadPercent_5 = 1164,
     humanPercent_5 = 1165, manPercent_5 = 1166, womanPercent_5 = 1167, godPercent_5 = 1168, devilPercent_5 = 1169,
     elfPercent_5 = 1170, ghostPercent_5 = 1171, shadowPercent_5 = 1384, healhpPercent_5 = 1411, healspPercent_5 = 1412,
     slowPercent_5 = 1385, stunPercent_5 = 1386, frenzyPercent_5 = 1387, rushstrikePercent_5 = 1455,
     atkDownPercent_5 = 1388, hitDownPercent_5 = 1389, guardBreakPercent_5 = 1390, giftboxWalk_5 = 1471,
     gemboxWalk_5 = 1472, goldboxWalk_5 = 1473, allHealTrap_5 = 1474, chaosTrap_5 = 1475, slowTrap_5 = 1476,
     statusDownTrap_5 = 1477, stunTrap_5 = 1478, blackHoleTrap_5 = 1479, blizzardTrap_5 = 1480, burstTrap_5 = 1481,
     filePillaTrap_5 = 1482, shockWaveTrap_5 = 1483, vermillionTrap_5 = 1484, firePillaOnAtkPercent_5 = 1507,
     doubleDamageOnAtkPercent_5 = 1508);

// The four kinds form a single group, with the consecutive ids 1016 to 1019.
ENUM(ITEM_FILTER_TYPE, NONE, ALL = 1198, POTION_1 = 1016, EGG_1 = 1017, BOX_1 = 1018, MATERIAL_1 = 1019);

// Has the same members and values as ITEM_FILTER_TYPE but is a type of its own, so a choice added
// to one does not appear in the other.
ENUM(SHOP_FILTER_TYPE, NONE, ALL = 1198, POTION_1 = 1016, EGG_1 = 1017, BOX_1 = 1018, MATERIAL_1 = 1019);

// Sorting choices are text ids too, but their names carry no group number. ATK is 1205 here and
// not the 1152 of the filter ATK_3, so the two have different labels.
ENUM(EQUIPMENT_SORTING_TYPE, NONE, TYPE = 1199, RARITY = 1201, REBORN = 1202, LEVEL = 1203, INVENTORYID = 1204,
     ATK = 1205, MATK = 1206, PRICE = 1207);
// TYPE is 1200 here and 1199 in the other four sorting lists, so code that serves several lists
// can't compare with one fixed number.
ENUM(CARD_SORTING_TYPE, NONE, TYPE = 1200, RARITY = 1201, REBORN = 1202, LEVEL = 1203, INVENTORYID = 1204,
     SKILLPOWER = 1208);
// Agrees with the equipment list up to INVENTORYID. ELEMENT occurs in no other sorting list.
ENUM(CHARACTER_SORTING_TYPE, NONE, TYPE = 1199, RARITY = 1201, REBORN = 1202, LEVEL = 1203, INVENTORYID = 1204,
     ELEMENT = 1210);
// COUNT occurs only here, and there is no RARITY, REBORN or LEVEL to sort by.
ENUM(ITEM_SORTING_TYPE, NONE, TYPE = 1199, INVENTORYID = 1204, PRICE = 1207, COUNT = 1209);
// Unlike the item list it has RARITY, and neither INVENTORYID nor COUNT. The shop and item lists
// match for filters but not for sorting.
ENUM(SHOP_SORTING_TYPE, NONE, TYPE = 1199, RARITY = 1201, PRICE = 1207);

}  // namespace GlobalEnum
}  // namespace gf
