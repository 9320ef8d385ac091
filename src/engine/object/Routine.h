#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/object/Ref.h"

namespace gf {

class RunningRoutine;

/// Something for a routine to `co_await`.
class Wait {
public:
    enum class Until { GameTime, RealTime, Condition };

    Wait() = default;
    Wait(Until until, double time) : until_(until), time_(time) {}
    explicit Wait(std::function<bool()> condition) : until_(Until::Condition), condition_(std::move(condition)) {}

    bool IsOver() const;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    Until until_ = Until::GameTime;
    double time_ = 0;
    std::function<bool()> condition_;
};

/// On the game clock. Even 0 seconds costs a frame.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);
[[nodiscard]] Wait NextFrame();
/// Costs one frame; by then destruction and layout have run.
[[nodiscard]] Wait EndOfFrame();
/// Checked at once, and then once a frame.
[[nodiscard]] Wait WaitUntil(std::function<bool()> condition);
[[nodiscard]] Wait WaitWhile(std::function<bool()> condition);

/// The engine's side of one routine call.
struct RoutineFrame {
    std::coroutine_handle<> handle;
    RoutineFrame* caller = nullptr;
    /// The component whose member function this is, if any.
    Identity self;
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception();

    void Enter();
    void RethrowFailure() const;
    [[noreturn]] static void ThrowNoResult();
};

template <class Result>
struct RoutineResult : RoutineFrame {
    std::optional<Result> result;

    void return_value(Result value) { result = std::move(value); }
    Result Take() {
        if (!result) ThrowNoResult();
        return std::move(*result);
    }
};

template <>
struct RoutineResult<void> : RoutineFrame {
    void return_void() const {}
    void Take() const {}
};

/// A function that runs over frames, a C++20 coroutine. Calling it only prepares it: start it with
/// Component::StartRoutine, or `co_await` it from another routine. Take parameters by value, and never make a capturing
/// lambda a routine. A component's member routine ends quietly, wherever it runs, once that component is destroyed.
template <class Result>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : RoutineResult<Result> {
        promise_type() = default;
        template <class Self, class... Arguments>
        promise_type(Self& self, Arguments&...) {
            if constexpr (std::is_convertible_v<Self*, const Tracked*>) this->self = self.Tracked::identity();
        }

        RoutineOf get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return RoutineOf(*this);
        }
    };

    /// An empty routine: it ends at once.
    RoutineOf() = default;
    RoutineOf(RoutineOf&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    RoutineOf& operator=(RoutineOf other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~RoutineOf() {
        if (frame_) frame_->handle.destroy();
    }

    explicit operator bool() const { return frame_ != nullptr; }

    bool await_ready() const { return !frame_; }
    void await_suspend(std::coroutine_handle<>) { frame_->Enter(); }
    Result await_resume() {
        if (!frame_) return RoutineResult<Result>().Take();
        frame_->RethrowFailure();
        return frame_->Take();
    }

private:
    friend RunningRoutine;
    explicit RoutineOf(promise_type& frame) : frame_(&frame) {}

    promise_type* frame_ = nullptr;
};

using Routine = RoutineOf<void>;

/// Refers to a started routine. It reads as empty once that has ended, been stopped or died with its host.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : run_(std::move(run)) {}

    explicit operator bool() const;
    /// Stops it with all that is nested in it. A routine that stops itself still reaches its next wait.
    void Stop();
    /// Waits until it is over.
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> run_;
};

/// For the engine: runs a routine to its first wait.
RoutineHandle LaunchRoutine(Routine routine, const std::function<void(RoutineHandle)>& adopt);
/// For the frame loop: resumes, in start order, the routines whose wait is over.
void ResumeRoutines();

}  // namespace gf
