/*
 * Does the arithmetic behind rectangles, rounding and smooth movement. Float and vector overloads
 * share the templates Unit and StepTowards, and the roundings end in ToInt, so a huge or NaN real
 * still gives a defined integer.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

template <class Vector>
Vector Unit(Vector v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector from, Vector goal, float maxStep) {
    const float distance = glm::length(goal - from);
    // From 0 to 10 by 3 gives 3. From 9 the remaining 1 fits in the step, so the goal itself comes
    // back without rounding error. The test for zero keeps a negative step from dividing by it.
    return distance <= maxStep || distance == 0 ? goal : from + (goal - from) / distance * maxStep;
}

}  // namespace

Rect Rect::FromCorners(Vec2 a, Vec2 b) {
    const Vec2 low = glm::min(a, b), size = glm::abs(a - b);
    return {low.x, low.y, size.x, size.y};
}

Rect Rect::Intersection(const Rect& o) const {
    const Vec2 low = glm::max(Min(), o.Min());
    // The outer max stops FromCorners from flipping a gap into an area: for 0 to 2 and 5 to 8, low
    // is 5 and the upper end 2 is raised to 5, so the width is 0.
    return FromCorners(low, glm::max(low, glm::min(Max(), o.Max())));
}

int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }

Vec2 Normalized(Vec2 v) { return Unit(v); }
Vec3 Normalized(Vec3 v) { return Unit(v); }

float MoveTowards(float from, float goal, float maxStep) { return StepTowards(from, goal, maxStep); }
Vec2 MoveTowards(Vec2 from, Vec2 goal, float maxStep) { return StepTowards(from, goal, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep) { return StepTowards(from, goal, maxStep); }

Vec3 SmoothDamp(Vec3 from, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    // The exact solution of the spring for this time step, so a long frame cannot make it swing
    // out of control.
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - goal;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 remaining = (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // Opposite directions mean that the step went past the goal, so it stops there at rest.
    if (glm::dot(offset, remaining) >= 0) return goal + remaining;
    velocity = Vec3(0);
    return goal;
}

}  // namespace gf
