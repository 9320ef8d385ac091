/*
 * Gathers pushes into a velocity that, once pushed, moves the object at each fixed step until
 * stopped.
 */
#include "engine/draw/HopBody.h"

#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void HopBody::AddForce(Vec2 force) {
    velocity_ += force / mass * Clock::kFixedStep;
    flying_ = true;
}

void HopBody::Stop() {
    velocity_ = Vec2(0);
    flying_ = false;
}

void HopBody::OnFixedUpdate() {
    if (!flying_) return;
    // Gravity comes first, so this step already moves by the new velocity.
    velocity_.y -= kGravity * gravityScale * Clock::kFixedStep;
    object().SetLocalPosition(object().localPosition() + Vec3(velocity_ * Clock::kFixedStep, 0));
}

}  // namespace gf
