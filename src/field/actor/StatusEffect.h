#pragma once

#include "core/Effect.h"
#include "core/GlobalEnum.h"
#include "engine/base/Math.h"

namespace gf {

/// How long a status lasts, and how it is shown.
struct StatusEffect {
    static const StatusEffect& Of(ACTOR_STATUS status);

    float seconds = 0;
    SE_ATK sound{};
    EFFECT effect = EFFECT::NONE;
    CAL_DAMAGE_RESULT_TYPE label = CAL_DAMAGE_RESULT_TYPE::NONE;
    Color tint = kWhite;

    float tintSeconds() const { return tint == kWhite ? 0 : seconds; }
};

}  // namespace gf
