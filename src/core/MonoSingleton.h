#pragma once

#include "engine/object/Object.h"

namespace gf {

/// A component of which the loaded scenes hold one.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty when there is no active one: it never creates it.
    static Ref<T> Instance() {
        if (!instance_) instance_ = Object::FindComponent<T>();
        return instance_;
    }

    /// The next use looks again.
    static void DeleteInstance() { instance_ = nullptr; }

protected:
    void OnDestroy() override { DeleteInstance(); }

private:
    static inline Ref<T> instance_;
};

}  // namespace gf
