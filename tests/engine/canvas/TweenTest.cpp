/*
 * Checks curves by sampling them and tweens by running the clock and reading the variable they
 * write to. A tween is tied to an object and holds a reference to a float, so it ends with the
 * object and the float must outlive it.
 */
#include "engine/tween/Tween.h"

#include "engine/object/Clock.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using Tweens = WorldTest;

TEST(Curves, PassThroughTheirKeysWithoutSwingingPastThem) {
    const Curve keyed({{0, 0}, {0.5f, 2}, {1, 1}});
    EXPECT_EQ(keyed.Evaluate(-1), 0);
    EXPECT_EQ(keyed.Evaluate(0.5f), 2);
    EXPECT_EQ(keyed.Evaluate(9), 1);
    // A smooth curve through 0, 2 and 1 would tend to rise above its middle key; the 0.0001 is
    // room for float error.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(keyed.Evaluate(t), 2.0001f);
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Curve(ease).Evaluate(0.001f), 0, 0.02) << EnumName(ease);
        EXPECT_NEAR(Curve(ease).Evaluate(0.999f), 1, 0.02) << EnumName(ease);
    }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayOvershootAndLandExactly) {
    float value = 0;
    int completions = 0;
    const Tween tween =
        Tween::To(*Object::Create("target"), value, 20,
                  {.seconds = 1, .delay = 1, .ease = Ease::outBack, .onComplete = [&] { ++completions; }});
    RunSeconds(0.5f);
    value = 10;
    RunSeconds(1.1f);
    // The tween is 0.6 through. outBack is then about 1.10, and 10 + 10 * 1.10 is 21. Had it read
    // its start before the delay, the value would be near 22.
    EXPECT_NEAR(value, 21, 0.05);
    RunSeconds(1);
    // Compared exactly, as the last step must land on the target itself.
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, KeepTheirOwnClockAndEndWithTheirTarget) {
    const Ref<Object> first = Object::Create("first"), second = Object::Create("second");
    float scaled = 0, unscaled = 0;
    Clock::SetTimeScale(2);
    Tween::To(*first, scaled, 1, {.seconds = 1, .ease = Ease::linear, .onComplete = [] { ADD_FAILURE(); }});
    Tween::To(*second, unscaled, 1, {.seconds = 1, .ease = Ease::linear, .unscaled = true});
    RunSeconds(0.25f);
    Tween::KillAll(*first);
    RunSeconds(0.5f);
    second->DestroyNow();
    RunSeconds(1);
    // At double speed 0.25 seconds count as 0.5, where KillAll stops the tween without calling
    // onComplete. The unscaled one runs 0.25 + 0.5 until its target goes.
    EXPECT_NEAR(scaled, 0.5, 0.001);
    EXPECT_NEAR(unscaled, 0.75, 0.001);
}

}  // namespace
}  // namespace gf
