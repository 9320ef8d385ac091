#pragma once

#include "engine/object/Object.h"

/// Whether something is within reach. The edge counts, and a destroyed target is never in range.
namespace gf::ObjectHelper {

inline bool CheckInRange(Vec3 target, Vec3 own, float checkDist) { return Distance(target, own) <= checkDist; }

inline bool CheckInRange(Ref<Object> target, Ref<Object> own, float checkDist) {
    return target && CheckInRange(target->position(), own->position(), checkDist);
}

inline bool CheckMonAttackRange(Ref<Object> target, Ref<Object> own, float checkDist) {
    return CheckInRange(target, own, checkDist);
}

}  // namespace gf::ObjectHelper
