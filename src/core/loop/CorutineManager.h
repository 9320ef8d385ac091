#pragma once

#include "core/loop/Dispatcher.h"

namespace gf {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    /// Where its dispatcher holds it.
    size_t dispatchSlot = 0;
    virtual void UpdateMe() = 0;
};

/// Calls UpdateMe once a frame.
class CorutineManager : public Dispatcher<CorutineManager, IUpdatable> {
    void OnUpdate() override;
};

extern template class Dispatcher<CorutineManager, IUpdatable>;

/// A component that is registered with the frame dispatcher for as long as it is enabled.
template <class Base = Component>
class Updated : public Base, public IUpdatable {
protected:
    void OnEnable() override {
        Base::OnEnable();
        CorutineManager::AddUpdatable(this);
    }
    void OnDisable() override {
        CorutineManager::RemoveUpdatable(this);
        Base::OnDisable();
    }
};

}  // namespace gf
