/*
 * Builds small canvases from inline text, plays the animations on them and checks what an element
 * looks like at chosen moments. Time moves only when a test runs frames or seconds or runs a
 * routine to its end, so the figures follow from the durations in the text. The tests read an
 * element's scale and its group's alpha, and count finished plays through one shared callback
 * counter. The older animations are driven with On, Off and Play, the keyed ones by the name of a
 * key.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "presentation/animation/ObjectAnimationNew.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/animation/SpriteSheetPlayer.h"
#include "support/CanvasTest.h"

namespace gf {
namespace {

class Animation : public CanvasTest {
protected:
    // Only the y axis is read, so a scale that went wrong in x alone would pass unseen.
    float Scale(std::string_view name) const { return canvas->FindBelow(name)->localScale().y; }
    float Alpha(std::string_view name) const { return Find<CanvasGroup>(name)->alpha; }
    Ref<ObjectAnimationGroupPlayerNew> Keyed() const { return Find<ObjectAnimationGroupPlayerNew>("panel"); }
    // The closure adds to this fixture's own counter, so it must not be called after the test has
    // ended.
    std::function<void()> Count() {
        return [this] { ++callbacks; };
    }

    int callbacks = 0;
};

TEST_F(Animation, AFlipBookPlaysThereAndBack) {
    Show("{book: {Image: {}, SpriteSheetPlayer: {animationTime: 0.5, reversePlay: true}}}");
    const Ref<SpriteSheetPlayer> book = Find<SpriteSheetPlayer>("book");
    for (int i = 0; i < 3; ++i) book->spriteList.push_back(Sprite::FromBitmap({1, 1}));
    std::vector<ptrdiff_t> frames;
    for (book->Play(); book->IsProcessing();) {
        RunFrames();
        // The frame is the place of the shown sprite in the list, which works because the three
        // sprites are separate objects. A picture that stays for several frames is noted once.
        const auto frame = std::ranges::find(book->spriteList, Find<Image>("book")->sprite) - book->spriteList.begin();
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
    }
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 2, 1, 0));
}

TEST_F(Animation, AGroupShowsAndHidesItsOwnMembersOnly) {
    Show(R"({panel: {SpriteSheetGroupPlayer: {}, children: {
        mine: {ObjectAnimation: {AnimationTime: 0.2, DoScale: true, scale: {from: 0.5}, DoFade: true}},
        inner: {SpriteSheetGroupPlayer: {privateGroup: true}, children: {theirs: {ObjectAnimation: {DoScale: true}}}}}}})");
    const Ref<SpriteSheetGroupPlayer> group = Find<SpriteSheetGroupPlayer>("panel");
    RunToEnd(group->On());
    EXPECT_EQ(Scale("mine"), 1);
    EXPECT_EQ(Alpha("mine"), 1);
    // The inner group is private, so the outer On does not reach its member, which stays at the 0
    // where its scaling starts.
    EXPECT_EQ(Scale("theirs"), 0);
    RunToEnd(group->Off());
    EXPECT_EQ(Scale("mine"), 0.5f);
    EXPECT_EQ(Alpha("mine"), 0);
}

TEST_F(Animation, AOneShotPlayFadesInPlaysFadesOutAndRestores) {
    Show(R"({panel: {SpriteSheetGroupPlayer: {}, CanvasGroup: {alpha: 0}, children: {
        it: {scale: 3, ObjectAnimation: {DoScale: true}}}}})");
    Find<SpriteSheetGroupPlayer>("panel")->Play(Count());
    RunSeconds(0.6f);
    EXPECT_EQ(Alpha("panel"), 1);
    EXPECT_NEAR(Scale("it"), 0.5, 0.1);
    RunSeconds(1);
    EXPECT_EQ(Alpha("panel"), 0);
    // The play scales the element from nothing, yet its own scale of 3 has to be back once the
    // panel has faded out.
    EXPECT_EQ(Scale("it"), 3);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(Animation, AGroupDoesNotWaitForMembersThatAreGone) {
    Show(R"({panel: {SpriteSheetGroupPlayer: {}, children: {
        slow: {ObjectAnimation: {AnimationTime: 999}}, book: {SpriteSheetPlayer: {animationTime: 999}}}}})");
    Find<SpriteSheetPlayer>("book")->spriteList = {Sprite::White()};
    Find<SpriteSheetPlayer>("book")->Play();
    const Ref<SpriteSheetGroupPlayer> group = Find<SpriteSheetGroupPlayer>("panel");
    // The handle reads as true while the routine runs. Either member alone would hold it for 999
    // seconds, so it may end only when one is destroyed and the other disabled.
    const RoutineHandle showing = group->StartRoutine(group->On());
    canvas->FindBelow("slow")->Destroy();
    RunFrames(5);
    EXPECT_TRUE(showing);
    Find<SpriteSheetPlayer>("book")->SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(showing);
}

TEST_F(Animation, ALoopShownTwiceStopsAtOneHide) {
    Show("{it: {ObjectAnimation: {LoopOn: true, AnimationTime: 0.5, DoScale: true}}}");
    const Ref<ObjectAnimation> loop = Find<ObjectAnimation>("it");
    RunToEnd(loop->On());
    // If the second On started a loop of its own, the single Off below would leave one running,
    // and the scale would still move in the ten frames after it.
    RunToEnd(loop->On());
    RunSeconds(0.8f);
    RunToEnd(loop->Off());
    const float stoppedAt = Scale("it");
    EXPECT_NEAR(stoppedAt, 0.5, 0.15);
    RunFrames(10);
    EXPECT_EQ(Scale("it"), stoppedAt);
}

TEST_F(Animation, APushBackwardWearsOff) {
    Show("{it: {ObjectAnimation: {autoStartAni: true, AnimationTime: 2, DoScale: true}}}");
    RunSeconds(1);
    const float before = Scale("it");
    Find<ObjectAnimation>("it")->Backward();
    RunFrames(50);
    // The nineteen steps from 0.95 down to 0.05 add up to 9.5 frames, and the one step on leaves
    // 8.5. In a play of 2 seconds at 60 frames each, a frame is worth 1/120 of the scale.
    EXPECT_NEAR(Scale("it"), before - 8.5f / 120, 0.002);  // One step on, then 0.95 + 0.9 + ... frames back.
    RunSeconds(2);
    EXPECT_EQ(Scale("it"), 1);
}

TEST_F(Animation, AKeyPlaysItsEntriesInTurnAndCallsBackOnce) {
    Show(R"({panel: {ObjectAnimationGroupPlayerNew: {}, Box: {size: 10}, ObjectAnimationNew: {aniData: {
        on: [{time: 1, scale: 3, fade: {to: 0, delay: 1}}, {time: 1, translate: [10, 0], anchoredPosition: 99, rotate: [0, 0, 90]}],
        default: {time: 9, scale: 0.5}}}}})");
    Keyed()->Play("on", 0, Count());
    // Starting the same key again must not bring a second callback. The first entry lasts 2
    // seconds, because its fade waits for 1 and then takes 1, and the second entry adds 1 more. So
    // nothing has been called at 2.8 seconds, and one callback has come by 3.2.
    Keyed()->Play("on", 0, Count());
    RunSeconds(0.5f);
    EXPECT_NEAR(Scale("panel"), 2, 0.01);
    EXPECT_EQ(Alpha("panel"), 1);
    RunSeconds(2.3f);
    EXPECT_EQ(callbacks, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(callbacks, 1);
    // The entry names both a translate of 10 and an anchored position of 99, and the translate
    // decides.
    EXPECT_EQ(Find<Box>("panel")->anchoredPosition(), Vec2(10, 0));
    EXPECT_EQ(canvas->Find("panel")->localRotation().z, 90);

    // A direct play jumps to the end of the entry: its time of 9 seconds does not count.
    Keyed()->DirectPlay("default", 0, Count());
    RunFrames(3);
    EXPECT_EQ(Scale("panel"), 0.5f);
    EXPECT_EQ(callbacks, 2);
    Keyed()->Reset();
    EXPECT_EQ(Scale("panel") + Alpha("panel"), 2);
    EXPECT_EQ(Find<Box>("panel")->anchoredPosition(), Vec2(0));
}

TEST_F(Animation, AKeyedGroupCallsBackWhateverBecomesOfItsElements) {
    // Three ways for an element to drop out in the middle of a play that would last 999 seconds.
    // The looping idler asks not to be waited for, so it must not hold back the callback either.
    const std::function<void(Object&)> fates[] = {
        &Object::Destroy,
        [](Object& element) { element.SetActive(false); },
        [](Object& element) { element.Get<ObjectAnimationNew>()->Reset(); },
    };
    for (const auto& fate : fates) {
        Show(R"({panel: {ObjectAnimationGroupPlayerNew: {}, children: {
            slow: {ObjectAnimationNew: {aniData: {on: {time: 999, scale: 2}}}},
            idler: {ObjectAnimationNew: {loopOn: true, dontWaitForMe: true, aniData: {on: {}}}}}}})");
        Keyed()->Play("on", 0, Count());
        RunFrames(3);
        fate(*canvas->FindBelow("slow"));
        RunFrames(3);
        // Reads the count and clears it, so that each fate starts again from 0.
        EXPECT_EQ(std::exchange(callbacks, 0), 1);
    }
    Show("{panel: {ObjectAnimationGroupPlayerNew: {}}}");
    Keyed()->Play("on", 0, Count());
    // No frame has run since Play, so a group without elements calls back from within the call
    // itself.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(Animation, ACycleKeyHoldsTheQuickElementForTheSlowOne) {
    Show(R"({panel: {ObjectAnimationGroupPlayerNew: {}, children: {
        quick: {ObjectAnimationNew: {aniData: {go: [{time: 1, scale: 2}, {scale: 5}]}}},
        slow: {ObjectAnimationNew: {aniData: {go: [{time: 2, scale: 2}, {scale: 5}]}}}}}})");
    Keyed()->Play("go", 0, {}, "together");
    RunSeconds(2);
    // The quick element finished its first entry after 1 second. Without the shared cycle key it
    // would be on its way to 5 by now.
    EXPECT_EQ(Scale("quick"), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(Scale("quick") + Scale("slow"), 10);
}

}  // namespace
}  // namespace gf
