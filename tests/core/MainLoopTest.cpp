/*
 * Steps the frame loop and checks what runs in which frame and order: per-frame updates, queued
 * and throttled tasks, and the pool's returns. Tickers, tasks and routines append to the shared
 * gTrace, and Trace takes the text out again, so each check sees what ran since the one before.
 * The last tests cover the lookups of ObjectPart and the random helpers of ExClass.
 */
#include "core/ExClass.h"
#include "core/pool/PoolBase.h"
#include "engine/assets/Resources.h"
#include "engine/object/Clock.h"
#include "support/LaunchObject.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string gTrace;

struct Ticker : Updated<> {
    void UpdateMe() override { gTrace += object().name(); }
};

struct MainLoop : WorldTest {
    static std::string Trace() { return std::exchange(gTrace, ""); }
    static std::function<void()> Say(std::string word) {
        return [word] { gTrace += word; };
    }

    // Declared first and therefore built before the two instances below are asked for.
    Ref<Object> launch = MakeLaunchObject();
    Ref<TaskRunner> tasks = TaskRunner::Instance();
    Ref<ObjectPool> pool = ObjectPool::Instance();
};

// The word is taken by value because the coroutine goes on after the caller's string is gone.
Routine SayAfter(float seconds, std::string word) {
    co_await Seconds(seconds);
    gTrace += word;
}

TEST_F(MainLoop, TheLastUpdatableTakesTheSlotOfOneThatLeaves) {
    for (const char* name : {"a", "b", "c", "d"}) Object::Create(name)->Add<Ticker>();
    RunFrames();
    EXPECT_EQ(Trace(), "abcd");
    Object::FindActive("b")->SetActive(false);
    RunFrames();
    // The last one, d, moved into the slot of b, so it now runs before c.
    EXPECT_EQ(Trace(), "adc");
    Object::FindActive("d")->SetActive(false);  // From the slot that it moved into.
    Object::Create("e")->Add<Ticker>();
    // Without d the last one, c, moves up again, leaving a and c; e joins behind them.
    RunFrames();
    EXPECT_EQ(Trace(), "ace");

    launch->DestroyNow();
    Object::Create("without a dispatcher")->Add<Ticker>();
    RunFrames();
    EXPECT_EQ(Trace(), "");
}

// Ten waiting tasks stay below fifty, so seven run. With 120 there are two full fifties, and 7 + 2
// = 9 run.
TEST_F(MainLoop, AFrameRunsSevenTasksAndOneMoreForEachFiftyWaiting) {
    for (const auto [queued, run] : {std::pair{10, 7}, {120, 9}}) {
        for (int i = 0; i < queued; ++i) tasks->AsyncTask(Say("."));
        RunFrames();
        // Read without emptying, so that the count after the next second covers the whole queue.
        EXPECT_EQ(std::ssize(gTrace), run);
        RunSeconds(1);
        EXPECT_EQ(std::ssize(Trace()), queued);
    }
}

// Tasks that are not due yet are stepped over, so the slow routine starts ahead of them and then
// holds them back for its whole second, past their own times of 0.5 and 0.2 s. Once it ends, they
// run in the order they were queued, not by due time. The exception is logged and the queue goes
// on.
TEST_F(MainLoop, ARoutineHoldsTheQueueAndAFailureDoesNot) {
    tasks->AsyncTask(Say("late "), Clock::Now() + 0.5f);
    tasks->AsyncTask(Say("early "), Clock::Now() + 0.2f);
    tasks->AsyncTask([] { throw std::runtime_error("burnt"); });
    tasks->AsyncTask(SayAfter(1, "slow "));
    tasks->AsyncTask(Say("next "));
    RunSeconds(0.9f);
    EXPECT_EQ(Trace(), "");
    RunToEnd(tasks->SyncTask(SayAfter(0, "awaited")));
    EXPECT_EQ(Trace(), "slow late early next awaited");
    EXPECT_THAT(TakeErrors(), ElementsAre("burnt"));
}

// With windows of 0.5 s, the calls at 0.2 and 0.4 s fall into the first window and are dropped,
// and the one at 0.6 s opens the next. ThrottleFirstTask runs its call at once; ThrottleLastTask
// runs that same first call when the window closes, so last4 comes at 1.1 s.
TEST_F(MainLoop, ThrottlesRunTheFirstCallOfAWindow) {
    for (const char* call : {"1", "2", "3", "4"}) {  // At 0, 0.2, 0.4 and 0.6 s.
        tasks->ThrottleFirstTask(Say(std::string("first") + call + " "), 0.5f, ThrottleTask::lvup);
        tasks->ThrottleLastTask(Say(std::string("last") + call + " "), 0.5f, ThrottleTask::minushp);
        RunSeconds(0.2f);
    }
    EXPECT_EQ(Trace(), "first1 last1 first4 ");
    RunSeconds(0.4f);
    EXPECT_EQ(Trace(), "last4 ");
}

TEST_F(MainLoop, ThePoolKeepsItsLimitAndEmptiesAContainerInOnePass) {
    Resources::Provide("RuntimePrefabs/Item/itemObj.yaml",
                       "{PoolBase: {maxPool: 2}, ObjectPart: , children: {shine: }}");
    const Ref<Object> list = Object::Create("list");
    Object::Create("heading", list);
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < 3; ++i) copies.emplace_back(pool->GetNormal(PoolEnum::itemObj))->SetParent(list);
    ExClass::Parts(copies[0])->Get("shine")->SetActive(false);
    copies[1]->SetActive(false);

    // The heading did not come from the pool and stays. Of the three copies two fit the limit, and
    // the third is destroyed by the next frame.
    ExClass::ReTurnChildToPool(list);
    // A second return of the same copy must change nothing, or it would be handed out twice; the
    // last GetNormal below checks that.
    pool->Return(copies[0]);
    EXPECT_EQ(list->ChildCount(), 1);
    RunFrames();
    EXPECT_FALSE(copies[2]);
    EXPECT_EQ(pool->GetNormal(PoolEnum::itemObj), copies[0]);
    // A child switched off during use is on again when the copy is reused.
    EXPECT_TRUE(copies[0]->Find("shine")->IsActive());
    EXPECT_EQ(pool->GetNormal(PoolEnum::itemObj), copies[1]);
    EXPECT_NE(pool->GetNormal(PoolEnum::itemObj), copies[0]);

    EXPECT_FALSE(pool->GetNormal(PoolEnum::NONE));
    EXPECT_FALSE(pool->GetNormal<Ticker>(PoolEnum::itemObj));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NONE"), HasSubstr("itemObj")));
}

TEST_F(MainLoop, PartsKeepTheFirstOfAKeyAndRememberAMissingComponent) {
    // The listed part claims the key btn for the object b, so the child that is really called btn
    // does not replace it.
    const Ref<ObjectPart> parts = ExClass::Parts(Spawn("{ObjectPart: {parts: [{btn: b}]}, children: {btn: , b: }}"));
    EXPECT_EQ(parts->Get("btn")->name(), "b");
    EXPECT_FALSE(parts->Get("nothing"));
    EXPECT_FALSE(parts->Get<Ticker>("b"));
    parts->Get("b")->Add<Ticker>();
    // The failed lookup is remembered, and a component added later stays unseen until
    // ReInit(true).
    EXPECT_FALSE(parts->Get<Ticker>("b"));
    parts->ReInit(true);
    EXPECT_TRUE(parts->Get<Ticker>("b"));
}

TEST_F(MainLoop, AHundredPercentFailsOnlyOnTheTopDraw) {
    // Each draw now gives one less than its upper bound, the highest whole number it can yield.
    GameRandom().Rig([](double, double high) { return high - 1; });
    EXPECT_FALSE(ExClass::CheckPercent(100));
    EXPECT_TRUE(ExClass::CheckPercent(101));
    EXPECT_EQ(ExClass::RandomMeFrom0(12, 9), 12);
    // Takes the rig off again, since the generator is shared with the tests that follow.
    GameRandom().Rig({});
}

}  // namespace
}  // namespace gf
