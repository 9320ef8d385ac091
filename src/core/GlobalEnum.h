// The game's shared vocabulary. Databases, saves and online records hold these values: never renumber one.
#pragma once

#include "core/enums/ListChoices.h"
#include "core/enums/MapIds.h"
#include "core/enums/SoundIds.h"
#include "core/enums/TextIds.h"
#include "engine/base/Enum.h"

namespace gf {
inline namespace GlobalEnum {

// Runtime

/// Scenes are loaded by these names.
ENUM(SCENE, Launch, Splash, Title, Lobby, GameScene, Story);
ENUM(LANGUAGE, JPN, ENG);
/// Keys of the task runner's throttles.
ENUM(ThrottleTask, ui_close, addexp, fullrecover, lockmenuexp, combo, lvup, swapmenu, minushp, partyexp,
     monsterkillmission, genother);
/// Keys of the object pool. A pooled object is named after its key.
ENUM(PoolEnum, NONE, selectitemNew, newsContentNew, giftContentNew, shop_content, detailMenu, itembaseMenu,
     monsterdamageui, itemObj, openitem, click, walksmoke, skillWind, skillWater, skillFire, attack_normal, attack_wind,
     attack_water, attack_fire, AOEFire, AOEWater, AOEWind, a_flare, missile_1, skillNormal, fire_bolt_1, ice_bolt_1,
     thunder_bolt_1, blood_dance_1, blizzard_1, storm_1, punch_1, shot_1, burst_1, sun_burst_1, ice_plain_1, aurora_1,
     lava_1, hot_spring_1, electric_field_1, laser_red, laser_green, laser_blue, laser_normal, dbl_atk, tpl_atk,
     qdp_atk, aoe_aura, aoe_burst, status_slow, status_stun, status_down, status_frenzy, status_guardbreak,
     status_shadow, charskill_n, charskill_f, charskill_i, charskill_w, AOENormal, bossAura, snow_weather,
     sakura_weather, autumn_weather, autumn_spring_weather, spring_weather, mystic_weather, desert_weather,
     beach_weather, gacha_content, boss_content, loginbonus_content, statusbonus_content, gacha_preview_content,
     boss_preview_content, blackhole, autumn_weather_big, giftbox, goldbox, gembox, firepillatrap, blizzardtrap,
     shockwavetrap, blackholetrap, bursttrap, vermilliontrap, slowtrap, stuntrap, statusdowntrap, chaostrap,
     allhealtrap, snow_weather_big);

/// The local databases, in the order they are opened. Their files bear these names.
ENUM(DB_LIST, Master, Player, Patch, AssetMaster, Player2);
/// The day names of the live sheets' day codes, Sunday first.
ENUM(DAYOFWEEK, SUN, MON, TUE, WED, THU, FRI, SAT);

// The world

ENUM(MAP_TYPE, NONE, TOWN, INNER_TOWN, FIELD, FIELD_DUNGEON, DUNGEON, BOSS, TOWER);
/// How the mini-map is shown.
ENUM(MAP_STATUS, HIDE, NORMAL, FULL);
ENUM(DIRECTION, STAY, LEFT, RIGHT, UP, DOWN);
ENUM(MISSION_TYPE, NONE, CLEAR_MSPAWN, KILL_MONSTER, HAS_ITEM, BEEN_TO_MAP);
ENUM(NPC_ACTION, NONE, TALK, CHOICE, SHOP, CLOSE, WARP, SAVEPOSITION, SKIP, FRIENDTALK, ADDFRIEND, OPENQUESTRESULTMENU);
/// What a comment thread is about.
ENUM(CHAT_TYPE, NONE, EQUIPMENT, MONSTER, CARD, SKILL, ITEM, BOSS, MAP);

// Characters and combat

ENUM(CHARACTER_ACTION, IDLE, MOVE, ATTACK, DEAD);
/// Whose stat block it is.
ENUM(BASE_TYPE, PLAYER, MONSTER, SUBPLAYER, OTHERPLAYER);
ENUM(CHARACTER_TYPE, STR, AGI, INT, NONE = 99);
ENUM(ELEMENT_TYPE, NOELEMENT, FIRE, WATER, WIND, NONE = 99);
ENUM(STATUS_POINT, STR, INT, VIT, AGI, DEX, LUK);
ENUM(ATTACK_TYPE, NORMAL, MAGIC_FIRE, MAGIC_WATER, MAGIC_WIND, HEALHP, PHYSICLE_FIRE, PHYSICLE_WATER, PHYSICLE_WIND);
ENUM(ACTOR_STATUS, NONE, SLOW, STUN, FRENZY, ATKDOWN, HITDOWN, GUARDBREAK, RUSHSTRIKE);
ENUM(CAL_DAMAGE_RESULT_TYPE, NONE, NORMAL, CRI, MISS, LUCKY, RECOVERHP, RECOVERSP, TOTAL_DAMAGE, NO_SP, STUN, SLOW,
     FRENZY, ATKDOWN, HITDOWN, GUARDBREAK, REFLECT, RUSHSTRIKE, DOUBLE);
/// Races, then ranks, then rarity.
ENUM(TAG, none, animal, undead, human, man, woman, god, devil, elf, ghost, lowmon = 1001, middlemon, highmon, miniboss,
     normalboss, highboss, raremonster = 2001);
ENUM(PASSIVE_TYPE, hpRegen = 1, spRegen, hpPlus, spPlus, atkPlus, mAtkPlas, defPlus, fleePlus, hitPlus, atkSpeedPlus,
     moveSpeedPlus, perFectDodgePlus, strPlus, intPlus, dexPlus, vitPlus, agiPlus, lukPlus, damageEverySecons,
     aoePhysicleDamagePercent, multiplePhysicleAttack, reflectDamagePercent, hpDrain, spDrain, doubleAttackPercent,
     tripleAttackPercent, quadAttackPercent, critical, blackHolePercent, giftboxWalk, gemboxWalk, goldboxWalk,
     allHealTrap, chaosTrap, slowTrap, statusDownTrap, stunTrap, blackHoleTrap, blizzardTrap, burstTrap, filePillaTrap,
     shockWaveTrap, vermillionTrap, animalAtkPercent = 1000, undeadAtkPercent, humanAtkPercent, manAtkPercent,
     womanAtkPercent, godAtkPercent, devilAtkPercent, elfAtkPercent, ghostAtkPercent, animalDefPercent,
     undeadDefPercent, humanDefPercent, manDefPercent, womanDefPercent, godDefPercent, devilDefPercent, elfDefPercent,
     ghostDefPercent, shadow = 2000, slow, stun, frenzy, atkdown, hitdown, guardbreak, healhp, healsp, rushstrike,
     firePillaOnAtkPercent, doubleLastDamageOnAtkPercent);

// Belongings and rewards

ENUM(EQUIPMENT_TYPE, NONE, WEAPON, HAT, BODY, ACCESSORY, GUARD);
ENUM(CARD_TYPE, NONE, DECK1, DECK2, DECK3, DECK4);
ENUM(ITEM_TYPE, NONE, POTION, EGG, BOX, MATERIAL);
ENUM(DROPTYPE, EQUIPMENT, COIN, EGG, CARD, ITEM);
/// A drop row with DROPALL applies to every monster.
ENUM(DROPCODE, NONE, DROPALL = 999999);
ENUM(GIFT_TYPE, COIN, GEM, ITEM, EQUIPMENT, CARD, EXP);
ENUM(GACHA_TYPE, EGG, EQUIPMENT, CARD);
ENUM(RANDOM_TYPE, CHAR, CARD, EQUIP, NONE);
ENUM(SHOP_TYPE, NONE, ITEM, EQUIP);
ENUM(SHORTCUT_TYPE, ITEM, SKILL, EQUIP);
ENUM(INVENTORY_TYPE, NONE, EQUIPMENT, CARD, CHARACTER, ITEM, SHOP, SKILL, INGAMESHOP, GIFT, NEWS, LIBEQ, LIBCARD,
     LIBCHAR);
/// Item ids of the materials.
ENUM(UPGRADE_ITEM, CARDUPGRADE_LV123 = 50001, CARDUPGRADE_LV4, CARDUPGRADE_LV5, CARDUPGRADE_LV6, WEAPONUPGRADE_LV123,
     WEAPONUPGRADE_LV4, WEAPONUPGRADE_LV5, WEAPONUPGRADE_LV6, CHARREBORN_LV1234, CHARREBORN_LV56, WEAPONRANKUP_LV1234,
     WEAPONRANKUP_LV56, CARDRANKUP_LV1234, CARDRANKUP_LV56);
/// An item id.
ENUM(MVP_CARD, HEROCARD = 60000);

// Pictures

ENUM(POPUP_ICON, NONE, workshop_success, workshop_fail, rankup);
ENUM(ELEMENT_ICON, NONE, fire, wind, water, normal, heal);
/// The pictures of a species' sheet, in order.
ENUM(CHARACTER_SPRITE, FACEDOWN, FACEUP, BODY, TAIL);
ENUM(ETC_SPRITE, NONE, coin, gem, yy, sasd, asdasd, hasdasdeal);

/// For each kind of picture: the format of its cache key, and the name of its bundle.
namespace SpriteEnum {
inline constexpr const char* EMO_ASSET_KEY = "emo_{0}";
inline constexpr const char* EMO_LOCALASSET_NAME = "emo_texture";
inline constexpr const char* ALLITEM_ASSET_KEY = "allitem_{0}";
inline constexpr const char* ALLITEM_LOCALASSET_NAME = "allitem_texture";
inline constexpr const char* SKILL_ASSET_KEY = "skill_{0}";
inline constexpr const char* SKILL_LOCALASSET_NAME = "skill_texture";
inline constexpr const char* MONSTER_ASSET_KEY = "charactersprites_{0}";
inline constexpr const char* MONSTER_LOCALASSET_NAME = "character_texture";
inline constexpr const char* UI_ASSET_KEY = "uitexture_{0}";
inline constexpr const char* UI_PATH = "ui_texture";
inline constexpr const char* STORY_ASSET_KEY = "storytexture_{0}";
inline constexpr const char* STORY_PATH = "story_texture";
}  // namespace SpriteEnum

}  // namespace GlobalEnum
}  // namespace gf
