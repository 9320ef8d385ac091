#pragma once

#include <functional>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/tween/Curve.h"

namespace gf {

struct TweenOptions {
    float seconds = 0;
    float delay = 0;
    Curve ease = Ease::outQuad;
    /// Runs on frame time instead of game time.
    bool unscaled = false;
    std::function<void()> onComplete;
};

struct RunningTween;

/// A value on its way to a goal. The handle is true until the tween has completed or been killed; dropping the handle
/// leaves it running. A tween dies with its target.
class Tween {
public:
    /// Takes the eased progress, which may overshoot.
    using Step = std::function<void(float)>;

    /// Reads its start value through `get` once the delay is over.
    template <class T, class Get, class Set>
    static Tween To(const Tracked& target, Get get, Set set, T goal, TweenOptions options) {
        const auto begin = [=]() -> Step {
            return [=, from = T(get())](float t) { set(t == 1 ? goal : LerpUnclamped(from, goal, t)); };
        };
        return Start(target, begin, std::move(options));
    }
    /// `field` belongs to `target`.
    template <class T>
    static Tween To(const Tracked& target, T& field, std::type_identity_t<T> goal, TweenOptions options) {
        return To(target, [&field] { return field; }, [&field](T value) { field = value; }, goal, std::move(options));
    }
    /// `begin` is called once the delay is over.
    static Tween Start(const Tracked& target, std::function<Step()> begin, TweenOptions options);

    /// Stops the tweens where they are, without completing them.
    static void KillAll(const Tracked& target);
    void Kill();
    explicit operator bool() const;

    /// For the frame loop.
    static void StepAll();

private:
    std::weak_ptr<RunningTween> run_;
};

}  // namespace gf
