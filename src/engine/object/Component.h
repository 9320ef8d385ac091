#pragma once

#include <functional>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace gf {

class Object;
struct ComponentKind;

/// One piece of an object's behaviour or data. Include Object.h to use one.
///
/// What FIELDS lists can be set by templates and is kept by copies; every other member starts fresh.
/// A failure in a hook is logged and ends only that call.
class Component : public Tracked {
public:
    ~Component() override;

    /// Not yet usable in a constructor: use OnCreate.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsActiveAndEnabled() const { return running_; }
    bool HasStarted() const { return started_; }
    /// Its destruction has been asked for.
    bool IsDoomed() const { return doomed_; }

    /// Runs the routine to its first wait. It dies when this component is destroyed or its object deactivated; on an
    /// inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Wraps a callback that captures `this` and may outlive it: it does nothing once this component is destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [self = identity(), callback = std::move(callback)](auto&&... arguments) mutable -> void {
            if (self.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentNow();

    template <class List>
    void Fields(List&) {}

protected:
    /// Once, when first on an active object: inside the call that adds, copies or activates it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the call that enabled it has returned and before its first frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate.
    virtual void OnDestroy() {}
    /// A child of this active object came, went, changed place, or was activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// This active object, or one above it, got a new parent.
    virtual void OnParentChanged() {}

private:
    friend Object;
    friend class World;

    // The frame steps. A class that does not override one is no longer called for it.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void MatchObjectState();
    void Finish();

    Object* object_ = nullptr;
    ComponentKind* kind_ = nullptr;
    size_t indexInKind_ = 0;
    std::vector<RoutineHandle> routines_;
    unsigned listedSteps_ = 0;
    bool enabled_ = true, created_ = false, running_ = false, started_ = false, doomed_ = false, finishing_ = false;
};

}  // namespace gf
