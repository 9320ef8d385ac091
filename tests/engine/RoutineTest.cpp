/*
 * Runs coroutines on a component through waits, nesting, failure and the end of their host. A
 * started routine runs at once up to its first unsatisfied wait, and RunFrames carries it on from
 * there. The routines append to a global log that Trace empties as it reads, so the text shows
 * both what ran and in which order.
 */
#include "engine/object/Clock.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using testing::ElementsAre;

std::string gTrace;

struct Actor : Component {
    RoutineHandle running;

    // The parameters are taken by value because the coroutine outlives the call; references to
    // temporaries would dangle after the first wait.
    Routine Say(std::string before, Wait wait, std::string after) {
        gTrace += before;
        co_await wait;
        gTrace += after;
    }
    RoutineOf<int> Answer() { co_return 42; }
    Routine Around(Routine inner) {
        gTrace += "(";
        co_await inner;
        gTrace += std::to_string(co_await Answer()) + ")";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    }
    Routine EndItself(bool byDestruction) {
        // StartRoutine runs the body before it returns the handle, so without this wait `running`
        // would not be set yet.
        co_await NextFrame();
        byDestruction ? object().DestroyNow() : running.Stop();
        gTrace += object().name();
        // This condition is already true and would cost a living routine no frame, but an ended
        // one does not get past it.
        co_await WaitUntil([] { return true; });
        gTrace += "never";
    }
};

struct Routines : WorldTest {
    static std::string Trace() { return std::exchange(gTrace, ""); }
    static Ref<Actor> NewActor() { return Object::Create("host")->Add<Actor>(); }

    Ref<Actor> actor = NewActor();
};

TEST_F(Routines, NestingAndSatisfiedWaitsCostNoFrame) {
    // The handle is empty because the whole chain finished inside StartRoutine. Seconds(0), by
    // contrast, waits for a frame.
    EXPECT_FALSE(actor->StartRoutine(actor->Around(actor->Say("a", WaitUntil([] { return true; }), "b"))));
    EXPECT_EQ(Trace(), "(ab42)");
    EXPECT_TRUE(actor->StartRoutine(actor->Around(actor->Say("a", Seconds(0), "b"))));
    EXPECT_EQ(Trace(), "(a");
    RunFrames();
    EXPECT_EQ(Trace(), "b42)");
}

TEST_F(Routines, ResumeInStartOrderEachOnItsClock) {
    Clock::SetTimeScale(2);
    actor->StartRoutine(actor->Say("", RealSeconds(1), "real "));
    actor->StartRoutine(actor->Say("", Seconds(2), "two "));
    actor->StartRoutine(actor->Say("", Seconds(1), "one "));
    actor->StartRoutine(actor->Say("", EndOfFrame(), "frame "));
    // At 60 frames a second and double speed, 30 frames make one scaled second. After 60, one real
    // and two scaled seconds end together, and the routine started first resumes first.
    RunFrames(29);
    EXPECT_EQ(Trace(), "frame ");
    RunFrames(1);
    EXPECT_EQ(Trace(), "one ");
    RunFrames(30);
    EXPECT_EQ(Trace(), "real two ");
    Clock::SetTimeScale(1);
}

TEST_F(Routines, DieWithDeactivationButNotWithDisabling) {
    actor->StartRoutine(actor->Say("", NextFrame(), "disabled"));
    actor->SetEnabled(false);
    RunFrames();
    const RoutineHandle handle = actor->StartRoutine(actor->Around(actor->Say("", NextFrame(), "deactivated")));
    actor->object().SetActive(false);
    // On an inactive object not even the first step runs, and activating it again does not revive
    // what was ended.
    actor->StartRoutine(actor->Say("inactive", NextFrame(), ""));
    actor->object().SetActive(true);
    RunFrames();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Trace(), "disabled(");
}

TEST_F(Routines, FinishTheStepInWhichTheyEndThemselves) {
    // Destruction comes last, as the round before still needs the host.
    for (const bool byDestruction : {false, true}) {
        actor->running = actor->StartRoutine(actor->EndItself(byDestruction));
        RunFrames(3);
        EXPECT_EQ(Trace(), "host");
    }
}

TEST_F(Routines, AFailureReachesTheCallerAndIsLoggedOnce) {
    actor->StartRoutine(actor->Around(actor->Fail()));
    actor->StartRoutine(actor->Say("", NextFrame(), "other"));
    RunFrames(2);
    // The exception leaves Around at its co_await, so "42)" is missing, while the other routine is
    // untouched.
    EXPECT_EQ(Trace(), "(other");
    EXPECT_THAT(TakeErrors(), ElementsAre("burnt"));
}

TEST_F(Routines, TheRoutineOfADestroyedComponentEndsAndItsCallerGoesOn) {
    const Ref<Actor> other = NewActor();
    Routine notYetStarted = other->Say("late", NextFrame(), "");
    actor->StartRoutine(actor->Around(other->Say("a", Seconds(5), "never")));
    other->object().Destroy();
    RunFrames(2);
    // Started on a living actor, it still writes nothing, because the component it was made by is
    // gone.
    actor->StartRoutine(std::move(notYetStarted));
    EXPECT_EQ(Trace(), "(a42)");
}

}  // namespace
}  // namespace gf
