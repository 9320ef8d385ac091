/*
 * Chooses one of three eye pictures each update from the clock and characterState. The attack
 * state outranks the twinkle, whose timer runs on underneath.
 */
#include "presentation/actor/EyeAnimator.h"

#include "engine/base/Random.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kTwinkleSeconds = 0.3f, kShortestPause = 2, kLongestPause = 6;

}  // namespace

void EyeAnimator::OnUpdate() {
    static RandomStream stream("eyes");
    const float now = Clock::Now();
    // With nextTwinkle_ at 10, the twinkle shows from 10 to 10.3, and the next is then drawn 2 to
    // 6 seconds ahead.
    if (now > nextTwinkle_ + kTwinkleSeconds) nextTwinkle_ = now + stream.Range(kShortestPause, kLongestPause);
    eyes_->sprite = characterState == kAttacking ? glare : now >= nextTwinkle_ ? twinkle : glint;
}

}  // namespace gf
