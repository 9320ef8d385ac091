#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace gf {

/// The particle effects. Each is pooled under the PoolEnum member of the same name.
ENUM(EFFECT, NONE, click, walksmoke, skillWind, skillWater, skillFire, attack_normal, attack_wind, attack_water,
     attack_fire, AOEFire, AOEWater, AOEWind, a_flare, missile_1, skillNormal, fire_bolt_1, ice_bolt_1, thunder_bolt_1,
     blood_dance_1, blizzard_1, storm_1, punch_1, shot_1, burst_1, sun_burst_1, ice_plain_1, aurora_1, lava_1,
     hot_spring_1, electric_field_1, laser_red, laser_green, laser_blue, laser_normal, dbl_atk, tpl_atk, qdp_atk,
     aoe_aura, aoe_burst, status_slow, status_stun, status_down, status_frenzy, status_guardbreak, status_shadow,
     charskill_n, charskill_f, charskill_i, charskill_w, AOENormal, bossAura, snow_weather, sakura_weather,
     autumn_weather, autumn_spring_weather, spring_weather, mystic_weather, desert_weather, beach_weather, blackhole,
     autumn_weather_big, snow_weather_big);

/// The resource path of the effect's template; empty for NONE.
std::string EffectPath(EFFECT effect);

}  // namespace gf
