/*
 * Numbers the sound effects, ambient sounds and music. The effect and ambient lists start 200
 * apart, so an id above 0 belongs to one list: 603 is fire_bolt of SE_SKILL. A member without a
 * number takes the previous one plus one, so inserting a sound in the middle renumbers those after
 * it, up to the next written number.
 */
#pragma once

#include "engine/base/Enum.h"

namespace gf {
inline namespace GlobalEnum {

// All sounds share one range of ids. A member's name is the name of its clip; NONE has no clip.

ENUM(SE_ATK, NONE, atk_normal, atk_critical, atk_dog, atk_dog_2, atk_cat_1, atk_cat_2, atk_female_1, atk_female_2,
     atk_female_3, atk_female_4, atk_female_5, atk_goat, atk_mace_0, atk_mace_1, atk_mace_2, atk_men_1, atk_miss_0,
     atk_miss_1, atk_miss_2, atk_range_0, atk_range_1, atk_rod_1, atk_swordaxe_1, atk_swordaxe_2, atk_swordaxe3,
     atk_reflect, atk_beast_1, atk_beast_2, atk_beast_3, atk_beast_4, atk_ghost_1, atk_kiss_1, atk_oth_1, atk_oth_2,
     atk_oth_3, atk_oth_4, atk_oth_5, atk_oth_6, atk_oth_7, atk_oth_8, atk_oth_9, atk_sheep_1, atk_slime_1,
     atk_zombie_1, atk_zombie_2, atk_oth_10, atk_pig, atk_racoon, atk_emoangry, atk_emosurprise, atk_bird1, atk_frenzy,
     atk_guardbreak, atk_shadow, atk_slow, atk_statusdown, atk_stun);

// SE_ATK ends at 57, so it can grow up to 199 before it meets this list.
ENUM(SE_GAME, NONE = 200, levelup, player_jump, dead, warp, playerlevelup);

ENUM(SE_ITEM, NONE = 400, drop_coin, drop_rare, pick_coin_1, pick_coin_2, pick_normal, pick_rare);

// Runs up to 631 with trapactivate and has to stay below 800, where SE_UI starts.
ENUM(SE_SKILL, NONE = 600, fire_aoe_l, fire_aoe_m, fire_bolt, fire_wall, skill_charge, heal, aurora_aoe, blizzard_aoe,
     blooddance_aoe, bolt_skill, flare_aoe, hotspring_aoe, ice_hit, iceplain_aoe, lava_aoe, lava_hit, lightning_aoe,
     missile_aoe, nekopunch_skill, noele_aoe, noele_hit, shot_skill, storm_aoe, thunder_hit, water_hit,
     blackholeactivate, icetrap, normaltrap, poisonactivate, thundertrap, trapactivate);

ENUM(SE_UI, NONE = 800, ui_alert, ui_alert2, ui_open, ui_close, ui_select, ui_lvup_1, ui_lvup_2, ui_buy, ui_sub_open,
     ui_btn1, ui_evo, ui_save);

// Has only its NONE, so 1001 to 1199 are unused.
ENUM(SE_OTHER, NONE = 1000);

ENUM(AMBIENT, NONE = 1200, forest, river, ocean, lava, wind);

// NONE is 0 here as in SE_ATK. Each town from pud_town on starts a new hundred and the members
// after it count on. The order decides, not the digit in the name: pud_field4 follows pud_dun2 and
// is 100106.
ENUM(BGM, NONE, MAINBGM = 10001, pud_inner_town, mar_inner_town, pud_town = 100100, pud_field1, pud_field2, pud_field3,
     pud_dun1, pud_dun2, pud_field4, cof_town = 100200, cof_field1, cof_field2, cof_field3, cof_field4, cof_dun1,
     jel_town = 100300, jel_field1, jel_field2, jel_field3, jel_dun1, jel_dun2, mar_town = 100400, mar_field1,
     mar_field2, mar_field3, mar_field4, mar_field5, mar_dun1, mar_field6, mar_field7, car_town = 100500, car_field1,
     car_field2, car_field3, car_dun1, car_dun2);

}  // namespace GlobalEnum
}  // namespace gf
