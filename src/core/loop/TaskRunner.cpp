/*
 * Runs queued work in a chain that UpdateMe starts when none is running. New tasks enter taskQ;
 * the chain runs those that are due and moves the others to timeTask, where NextTaskTime tells
 * when to look again.
 */
#include "core/loop/TaskRunner.h"

#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr size_t kTasksPerChain = 7;
// With 120 tasks queued and none added, a chain takes 9: then 111 wait, and 7 + 111 / 50 is 9.
// Tasks run from timeTask are not counted.
constexpr size_t kWaitingPerExtraTask = 50;

}  // namespace

void TaskRunner::AsyncTask(Work work, std::optional<float> doAt, std::string taskName) {
    taskQ.push_back({std::move(work), {}, doAt.value_or(Clock::Now()), std::move(taskName)});
}

Routine TaskRunner::SyncTask(Routine todo, std::optional<float> doAt, std::string taskName) {
    const auto done = std::make_shared<bool>(false);
    AsyncTask(std::move(todo), doAt, std::move(taskName));
    // back() is the task just queued. It can't have started yet, since only UpdateMe starts a
    // chain.
    taskQ.back().OnFinish = [done] { *done = true; };
    co_await WaitUntil([done] { return *done; });
}

// A refused call does not extend the window: opened at 10 for 2 seconds, it refuses a call at 11
// and opens again at 12. Both throttles share the map, so a key used with both has one window.
bool TaskRunner::OpenWindow(Key key, float time) {
    float& closedUntil = ThrottleFirst[key.value];
    if (Clock::Now() < closedUntil) return false;
    closedUntil = Clock::Now() + time;
    return true;
}

void TaskRunner::ThrottleFirstTask(Work work, float time, Key uniqueKey) {
    if (OpenWindow(uniqueKey, time)) AsyncTask(std::move(work));
}

void TaskRunner::ThrottleLastTask(Work work, float time, Key uniqueKey) {
    if (OpenWindow(uniqueKey, time)) AsyncTask(std::move(work), Clock::Now() + time);
}

void TaskRunner::UpdateMe() {
    // A chain may be suspended in a routine for many frames, and TaskRunning keeps a second one
    // from starting meanwhile.
    if (!TaskRunning && (!taskQ.empty() || IsTimedTaskDue())) StartRoutine(RunChain());
}

bool TaskRunner::IsTimedTaskDue() const { return !timeTask.empty() && Clock::Now() >= NextTaskTime; }

// Call it only when IsTimedTaskDue, since it relies on finding a task. Of several due tasks it
// takes the one that was put aside first, not the one with the earliest time.
TaskRunner::TaskMsg TaskRunner::TakeDueTask() {
    const auto due = std::ranges::find_if(timeTask, [](const TaskMsg& task) { return task.doAt <= Clock::Now(); });
    TaskMsg task = std::move(*due);
    timeTask.erase(due);
    NextTaskTime = timeTask.empty() ? 0 : std::ranges::min_element(timeTask, {}, &TaskMsg::doAt)->doAt;
    return task;
}

Routine TaskRunner::RunChain() {
    TaskRunning = true;
    size_t taskCount = 0;
    do {
        if (!taskQ.empty()) {
            TaskMsg task = std::move(taskQ.front());
            taskQ.pop_front();
            if (Clock::Now() < task.doAt) {
                // NextTaskTime counts only while timeTask has entries, so the first entry replaces
                // it instead of being compared with it.
                NextTaskTime = timeTask.empty() ? task.doAt : std::min(NextTaskTime, task.doAt);
                timeTask.push_back(std::move(task));
            } else {
                co_await Run(std::move(task), false);
            }
        }
        while (IsTimedTaskDue()) co_await Run(TakeDueTask(), true);
    } while (!taskQ.empty() && ++taskCount < kTasksPerChain + taskQ.size() / kWaitingPerExtraTask);
    TaskRunning = false;
}

// Takes the task by value, so that the coroutine owns it while it is suspended.
Routine TaskRunner::Run(TaskMsg task, bool timed) {
    const bool isAction = task.work.todo != nullptr;
    try {
        if (isAction) task.work.todo();
        co_await task.work.todoCR;
    } catch (const std::exception& failure) {
        if (isAction && !timed) LogInfo("PROCESS TASK " + task.taskName);
        if (!isAction && timed) LogError(task.taskName);
        LogError(isAction && timed ? task.taskName + " : " + failure.what() : failure.what());
    }
    // Reached after a logged failure too, so a SyncTask that waits for this task still wakes up.
    if (task.OnFinish) RunLogged(task.OnFinish);
}

}  // namespace gf
