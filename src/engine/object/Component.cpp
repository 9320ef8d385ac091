/*
 * Takes a component from creation to destruction by comparing its flags with the state of its
 * object. SetEnabled, Finish and the object's own changes of activity lead to MatchObjectState,
 * which runs the hooks that are due. Flags are set before their hooks, so a hook that calls back
 * in finds the state up to date.
 */
#include "engine/object/Component.h"

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"

namespace gf {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) MatchObjectState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finishing_ || !object_->IsActive()) return {};
    return LaunchRoutine(std::move(routine), [this](RoutineHandle handle) {
        std::erase_if(routines_, [](const RoutineHandle& other) { return !other; });
        routines_.push_back(std::move(handle));
    });
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::DestroyComponent() {
    if (std::exchange(doomed_, true)) return;
    ++object_->componentChanges_;
    World::Get().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
    if (finishing_) return;
    Finish();
    Expire();
    object_->Bury(*this);
}

// Reached only where a class has no override, which is what shows that its kind does not need the
// step.
void Component::OnFixedUpdate() { kind_->unusedSteps |= World::kFixedUpdate; }
void Component::OnUpdate() { kind_->unusedSteps |= World::kUpdate; }
void Component::OnLateUpdate() { kind_->unusedSteps |= World::kLateUpdate; }

void Component::MatchObjectState() {
    if (!created_ && !finishing_ && object_->IsActive()) {
        created_ = true;
        RunLogged([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself disable or destroy this component.
    const bool shouldRun = enabled_ && !finishing_ && object_->IsActive();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) World::Get().NoteEnabled(*this);
    RunLogged([=, this] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(finishing_, true)) return;
    if (!std::exchange(doomed_, true)) ++object_->componentChanges_;
    StopAllRoutines();
    // With finishing_ set, this can only switch off: a running component gets OnDisable before
    // OnDestroy, and one never created gets neither.
    MatchObjectState();
    if (created_) RunLogged([this] { OnDestroy(); });
    if (kind_) World::Get().NoteDestroyed(*this);
}

}  // namespace gf
