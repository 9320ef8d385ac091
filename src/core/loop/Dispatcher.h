#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Object.h"

namespace gf {

/// Steps the components that have registered with it, in slot order. They register when enabled and leave when
/// disabled. Without a dispatcher, both are ignored. An Updatable has a `size_t dispatchSlot`, which the dispatcher
/// keeps, so that leaving costs the same however many are registered.
template <class Self, class Updatable>
class Dispatcher : public Component {
public:
    static constexpr int InitialSize = 128;
    static inline bool IsReady = false;

    static Ref<Self> manager() {
        if (!_manager) _manager = Object::FindComponent<Self>();
        return _manager;
    }

    static void AddUpdatable(Ref<Updatable> updatable) {
        if (!updatable || !manager()) return;
        updatable->dispatchSlot = _manager->updatableArray.size();
        _manager->updatableArray.push_back(updatable);
    }

    /// The last entry moves into the freed slot.
    static void RemoveUpdatable(Ref<Updatable> updatable) {
        if (!updatable || !manager()) return;
        auto& slots = _manager->updatableArray;
        size_t slot = updatable->dispatchSlot;
        if (slot >= slots.size() || slots[slot] != updatable) {
            slot = static_cast<size_t>(std::ranges::find(slots, updatable) - slots.begin());
            if (slot == slots.size()) return;
        }
        slots[slot] = slots.back();
        slots.pop_back();
        if (slot < slots.size() && slots[slot]) slots[slot]->dispatchSlot = slot;
        if (ReduceArraySizeWhenNeed() && slots.size() < slots.capacity() / 2) slots.shrink_to_fit();
    }

    /// Drops the entries that were destroyed without leaving.
    static void RefreshUpdatableArray() {
        if (!manager()) return;
        auto& slots = _manager->updatableArray;
        std::erase(slots, nullptr);
        for (size_t i = 0; i < slots.size(); ++i) slots[i]->dispatchSlot = i;
    }

    /// Whether a removal gives back the memory of an array that is less than half full.
    static bool ReduceArraySizeWhenNeed() { return manager() && _manager->reduceArraySizeWhenNeed; }
    static void SetReduceArraySizeWhenNeed(bool reduce) {
        if (manager()) _manager->reduceArraySizeWhenNeed = reduce;
    }

protected:
    void OnCreate() override {
        updatableArray.reserve(InitialSize);
        if (manager().Get() != this) object().Destroy();
        IsReady = true;
    }

    void StepAll(void (Updatable::*step)()) {
        // By index: a step may add and remove entries.
        for (size_t i = 0; i < updatableArray.size(); ++i) {
            if (Updatable* updatable = updatableArray[i].Get()) RunLogged([=] { (updatable->*step)(); });
        }
    }

private:
    static inline Ref<Self> _manager;

    std::vector<Ref<Updatable>> updatableArray;
    bool reduceArraySizeWhenNeed = false;
};

}  // namespace gf
