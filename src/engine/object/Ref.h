#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace gf {

/// Names one life of one object or component. A slot's generation moves on when its holder is destroyed.
struct Identity {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }

    static inline const uint32_t* generations = nullptr;
};

/// What a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// False once destroyed. The memory itself lasts until the end of that frame.
    bool IsAlive() const { return identity_.IsAlive(); }
    Identity identity() const { return identity_; }
    /// Negative, and never reused.
    int instanceId() const { return instanceId_; }

protected:
    void Expire();

private:
    Identity identity_;
    int instanceId_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A checked handle to an object, a component, or an interface of one (a weak, generational handle). It reads as empty
/// once its target is destroyed, and dereferencing an empty one throws. It can be declared with a forward-declared T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* target) : target_(target) {
        if (target) identity_ = dynamic_cast<const Tracked&>(*target).identity();
    }

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& target) : Ref(&target) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : target_(other.Get()), identity_(other.identity()) {}

    /// Null when empty. Never keep the pointer across a frame or a wait.
    T* Get() const { return identity_.IsAlive() ? target_ : nullptr; }
    T* operator->() const {
        if (!identity_.IsAlive()) ThrowEmptyRef(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return identity_.IsAlive(); }
    Identity identity() const { return identity_; }

    /// Empty when the target is no U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Identity identity_;
};

}  // namespace gf
