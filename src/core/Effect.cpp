/*
 * Builds an effect's resource path from its enumerator name, apart from a few fixed cases, so
 * renaming such an enumerator also changes which template is looked for.
 */
#include "core/Effect.h"

namespace gf {

std::string EffectPath(EFFECT effect) {
    switch (effect) {
        case EFFECT::NONE: return "";
        case EFFECT::click: return "effect/Util/click";
        case EFFECT::walksmoke: return "effect/character/walksmoke";
        case EFFECT::bossAura: return "effect/character/boss_aura";
        default: break;
    }
    const std::string name = EnumName(effect);
    // Matches anywhere in the name, so snow_weather_big counts as weather too.
    const bool isWeather = name.find("_weather") != name.npos;
    return (isWeather ? "effect/Util/" : "effect/attack/Particle/") + name;
}

}  // namespace gf
