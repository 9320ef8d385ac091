#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"
#include "core/loop/CorutineManager.h"

namespace gf {

/// The main thread's job queue. It starts a bounded number of tasks a frame, and a routine task holds the whole queue
/// until it ends. Tasks outlive scenes, so an action that captures `this` goes through WhileAlive.
class TaskRunner : public Updated<MonoSingleton<TaskRunner>> {
public:
    /// An action or a routine.
    struct Work {
        template <std::invocable Action>
        Work(Action action) : todo(std::move(action)) {}
        Work(Routine routine) : todoCR(std::move(routine)) {}

        std::function<void()> todo;
        Routine todoCR;
    };

    /// A ThrottleTask, an instance id, or another number of the caller's own.
    struct Key {
        Key(int number) : value(number) {}
        Key(ThrottleTask task) : value(static_cast<int>(task)) {}

        int value;
    };

    /// `doAt` is a game time; without it the task is due now.
    void AsyncTask(Work work, std::optional<float> doAt = {}, std::string taskName = "");
    /// Queues the routine and waits until it has ended. Never await this from inside a task.
    Routine SyncTask(Routine todo, std::optional<float> doAt = {}, std::string taskName = "");

    /// Runs the first call of each window at once and drops the others.
    void ThrottleFirstTask(Work work, float time, Key uniqueKey);
    /// Runs the first call of each window at the window's end and drops the others.
    void ThrottleLastTask(Work work, float time, Key uniqueKey);

    void UpdateMe() override;

private:
    struct TaskMsg {
        Work work;
        std::function<void()> OnFinish;
        float doAt = 0;
        std::string taskName;
    };

    bool OpenWindow(Key key, float time);
    bool IsTimedTaskDue() const;
    TaskMsg TakeDueTask();
    Routine RunChain();
    Routine Run(TaskMsg task, bool timed);

    std::deque<TaskMsg> taskQ;
    std::deque<TaskMsg> timeTask;
    bool TaskRunning = false;
    float NextTaskTime = std::numeric_limits<float>::max();
    std::unordered_map<int, float> ThrottleFirst;
};

}  // namespace gf
