/*
 * Turns the joints of the head and the tail, or of the hands, through a cycle of rest, outward
 * swing and back swing. A subclass calls IdleAnimation on the ticks that IsTickDue passes, and
 * each call advances both swings by at most one step. The angle is carried from one swing into the
 * next, so the motion has no jumps.
 */
#include "presentation/actor/IdleSway.h"

#include "core/Define.h"
#include "engine/base/Random.h"

namespace gf {
namespace {

// Shares of a swing's largest angle.
constexpr float kSpeedUpOutUntil = 0.4f, kSpeedUpBackUntil = -0.08f, kBackSwingEnd = -0.5f;

float DrawAngle(float low, float high) {
    static RandomStream stream("sway");
    return stream.Range(low, high);
}

}  // namespace

void IdleSway::OnCreate() {
    head.joints = {object().FindBelow("head")};
    if (leg == 2) {
        tail.joints = {object().FindBelow("lefthand"), object().FindBelow("righthand")};
    } else {
        tail.joints = {object().FindBelow("tail")};
    }
}

bool IdleSway::IsTickDue() {
    // With UpdateEveryXFrame at 1 the count goes 0, 1, 2 and the third call is due, so one call in
    // UpdateEveryXFrame + 2 animates.
    const bool isDue = currentFrameCount > UpdateEveryXFrame;
    currentFrameCount = isDue ? 0 : currentFrameCount + 1;
    return isDue;
}

void IdleSway::IdleAnimation() {
    const float acceleration = BaseRotateFactor * static_cast<float>(UpdateEveryXFrame) * Define::GLOBAL_SPEED;

    if (head.step == Swing::Step::Rest) {
        // Leaving here holds the tail as well, wherever it is in its swing, until the character is
        // idle again.
        if (charAction != CHARACTER_ACTION::IDLE) return;
        // A legless build keeps a largest angle of 0. Its head then passes through the steps
        // without turning, and the tail still gets its turn.
        if (leg != 0) head.maxAngle = DrawAngle(5, leg == 2 ? 10 : 8);
    }
    if (head.step == Swing::Step::Out && IsFrozen()) return;
    head.Advance(acceleration);

    if (tail.step == Swing::Step::Rest) tail.maxAngle = DrawAngle(15, 30);
    if (tail.step == Swing::Step::Out && IsFrozen()) return;
    tail.Advance(acceleration);
}

void IdleSway::Swing::Advance(float acceleration) {
    if (step == Step::Rest) {
        step = Step::Out;
        return;
    }
    angle += speed;
    for (const Ref<Object>& joint : joints) joint->SetLocalRotation({0, 0, angle});

    if (step == Step::Out) {
        // With a largest angle of 10, the swing gains speed below 4 degrees, coasts to 10 and
        // turns. On the way back it gains speed above -0.8 and rests at -5 or just past it.
        if (angle >= maxAngle) {
            speed = 0;
            step = Step::Back;
        }
        if (angle < kSpeedUpOutUntil * maxAngle) speed += acceleration;
    } else {
        if (angle <= kBackSwingEnd * maxAngle) {
            speed = 0;
            step = Step::Rest;
        }
        if (angle > kSpeedUpBackUntil * maxAngle) speed -= acceleration;
    }
}

}  // namespace gf
