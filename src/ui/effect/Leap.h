#pragma once

#include "engine/object/Clock.h"
#include "engine/object/Object.h"

namespace gf {

/// Moves a number of the target evenly over that much game time, a step each frame, for as long as the target exists.
template <class Target>
Routine Leap(Ref<Target> target, float Target::* value, float from, float to, float seconds) {
    for (float t = 0; t < 1 && target;) {
        t += Progress(Clock::Delta(), seconds);
        (*target).*value = Lerp(from, to, t);
        co_await NextFrame();
    }
    if (target) (*target).*value = to;
}

}  // namespace gf
