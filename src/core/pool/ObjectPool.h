#pragma once

#include <deque>
#include <functional>
#include <map>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"

namespace gf {

/// Keeps idle copies of short-lived objects, as its inactive children, and hands them out again.
class ObjectPool : public MonoSingleton<ObjectPool> {
public:
    /// An active copy, oldest idle one first. A kind without a template is logged and gives none.
    Ref<Object> GetNormal(PoolEnum key);

    template <class T>
    Ref<T> GetNormal(PoolEnum key) {
        const Ref<Object> copy = GetNormal(key);
        const Ref<T> component = copy ? copy->Get<T>() : nullptr;
        if (copy && !component) Reject(*copy);
        return component;
    }

    Routine Get(PoolEnum key, std::function<void(Ref<Object>)> callback);

    template <class T>
    Routine Get(PoolEnum key, std::function<void(Ref<T>)> callback) {
        if (const Ref<T> component = GetNormal<T>(key)) callback(component);
        co_return;
    }

    /// Keeps the object while its kind has room, and otherwise destroys it. Either way it leaves its parent at once.
    void Return(Ref<Object> value);

    /// Makes the copies that the game scene needs from its first frame.
    void InitBootPool();
    void ResetPool();

protected:
    void OnCreate() override { PoolInit(); }

private:
    void PoolInit();
    Ref<Object> TemplateOf(PoolEnum key);
    void Reject(Object& copy);
    void Precreate(PoolEnum key);

    std::map<PoolEnum, std::deque<Ref<Object>>> poolStatus;
    /// How to get each kind's template, which is read when first needed.
    std::map<PoolEnum, std::function<Ref<Object>()>> poolRef;
};

}  // namespace gf
