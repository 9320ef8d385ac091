/*
 * Runs coroutines over frames, each with the routines nested in it as one chain from innermost_
 * through caller to the root. LaunchRoutine takes a routine to its first wait, and ResumeRoutines
 * then gives each chain a turn. Awaits find their chain through current_, which is set only during
 * Step, so they work only inside a started routine. Enter, Leave and Pause just record what comes
 * next, and the loop in Step acts on it.
 */
#include "engine/object/Routine.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Clock.h"

namespace gf {

/// A started routine with the chain of routines nested in it.
class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine) : root_(std::move(routine)), innermost_(root_.frame_) {}

    static RunningRoutine& Current() { return *current_; }
    bool IsOver() const { return stopped_ || !innermost_; }

    void Stop() {
        stopped_ = true;
        // During a step the coroutine is still executing, so its frames must stay; ResumeIfDue
        // releases them afterwards.
        if (!stepping_) Release();
    }

    void Enter(RoutineFrame& frame) {
        frame.caller = innermost_;
        innermost_ = &frame;
        // A nested routine whose component is already gone never runs its first line. Its caller
        // goes on at once, and gets the ThrowNoResult error if it awaited a value.
        if (HasLostItsComponent(frame)) innermost_ = frame.caller;
        proceed_ = true;
    }

    void Leave() {
        innermost_ = innermost_->caller;
        proceed_ = true;
    }

    void Pause(Wait wait) {
        wait_ = std::move(wait);
        pausedInFrame_ = Clock::FrameCount();
    }

    void ResumeIfDue() {
        // The frame check makes each pause last at least one frame, even if its time is already
        // up, and keeps a routine launched during this frame from a second turn.
        if (IsOver() || stepping_ || pausedInFrame_ == Clock::FrameCount()) return;
        stepping_ = true;
        bool due = DropOrphanedFrames();
        try {
            // After orphaned frames were dropped the old wait is not asked: it belonged to them,
            // and innermost_ may be null. stepping_ is already set because a condition may call
            // Stop, which would otherwise destroy it while it runs.
            due = due || wait_.IsOver();
        } catch (...) {
            // A condition that fails ends the routine that waits on it, as any failure of that routine would.
            innermost_->unhandled_exception();
            innermost_ = innermost_->caller;
            due = true;
        }
        if (due && !stopped_) Step();
        stepping_ = false;
        if (!IsOver()) return;
        if (root_) RunLogged([this] { root_.frame_->RethrowFailure(); });
        Release();
    }

private:
    static bool HasLostItsComponent(const RoutineFrame& frame) { return frame.self.slot && !frame.self.IsAlive(); }

    bool DropOrphanedFrames() {
        const RoutineFrame* before = innermost_;
        for (const RoutineFrame* frame = innermost_; frame; frame = frame->caller) {
            // The walk goes on to the root, so the outermost orphan decides: in root, A, B with
            // A's component gone, both A and B drop out.
            if (HasLostItsComponent(*frame)) innermost_ = frame->caller;
        }
        return innermost_ != before;
    }

    // Nesting comes back to this loop rather than deepening the stack.
    void Step() {
        // A routine may launch another in the middle of its own step, so the outer one has to be
        // put back.
        RunningRoutine* outer = std::exchange(current_, this);
        wait_ = {};
        // Enter and Leave set proceed_ and Pause does not, which ends the loop. A root awaiting a
        // child that returns at once takes three resumes: root, child, root.
        for (proceed_ = true; std::exchange(proceed_, false) && innermost_;) innermost_->handle.resume();
        current_ = outer;
    }

    void Release() {
        innermost_ = nullptr;
        wait_ = {};
        root_ = {};
    }

    static inline RunningRoutine* current_ = nullptr;

    Routine root_;
    RoutineFrame* innermost_;
    Wait wait_;
    int64_t pausedInFrame_ = -1;
    bool proceed_ = false, stepping_ = false, stopped_ = false;
};

namespace {

// The clock's sum of frames may fall a hair short of a wait that is a whole number of them.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> gRoutines;

}  // namespace

bool Wait::IsOver() const {
    switch (until_) {
        case Until::GameTime: return Clock::PreciseNow() + kTimeTolerance >= time_;
        case Until::RealTime: return Clock::RealTime() + kTimeTolerance >= time_;
        case Until::Condition: return condition_();
    }
    return true;
}

// Timed waits always pause. The check on the running routine makes one that has stopped itself
// pause here too, even if the condition already holds.
bool Wait::await_ready() const { return until_ == Until::Condition && !RunningRoutine::Current().IsOver() && IsOver(); }
void Wait::await_suspend(std::coroutine_handle<>) { RunningRoutine::Current().Pause(*this); }

Wait Seconds(float seconds) { return {Wait::Until::GameTime, Clock::PreciseNow() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Until::RealTime, Clock::RealTime() + seconds}; }
// A default Wait is for game time 0, so only the frame check in ResumeIfDue holds it back.
Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {}; }
Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait WaitWhile(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)] { return !condition(); });
}

void RoutineFrame::ReturnToCaller::await_suspend(std::coroutine_handle<>) const noexcept {
    RunningRoutine::Current().Leave();
}
void RoutineFrame::unhandled_exception() { failure = std::current_exception(); }
void RoutineFrame::Enter() { RunningRoutine::Current().Enter(*this); }
void RoutineFrame::RethrowFailure() const {
    if (failure) std::rethrow_exception(failure);
}
void RoutineFrame::ThrowNoResult() { throw std::runtime_error("A routine ended without its result"); }

RoutineHandle::operator bool() const {
    const auto run = run_.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return WaitUntil([handle = *this] { return !handle; });
}

RoutineHandle LaunchRoutine(Routine routine, const std::function<void(RoutineHandle)>& adopt) {
    const auto run = std::make_shared<RunningRoutine>(std::move(routine));
    gRoutines.push_back(run);
    // The handle is passed on before the first step, so the receiver can already stop the routine
    // while that step runs.
    adopt(RoutineHandle(run));
    run->ResumeIfDue();
    return RoutineHandle(run);
}

void ResumeRoutines() {
    // By index: a routine may start others.
    for (size_t i = 0; i < gRoutines.size(); ++i) gRoutines[i]->ResumeIfDue();
    // Erased only after the loop, so that indices hold while routines run.
    std::erase_if(gRoutines, [](const auto& run) { return run->IsOver(); });
}

}  // namespace gf
