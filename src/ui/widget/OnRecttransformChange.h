#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// Calls back whenever its box changes size.
class OnRecttransformChange : public CanvasPart {
public:
    /// Replaces any earlier callback.
    static void Watch(Object& watched, std::function<void()> action) {
        watched.GetOrAdd<OnRecttransformChange>()->callback = std::move(action);
    }

    std::function<void()> callback;

protected:
    void OnCreate() override {
        box().onResized = WhileAlive([this] { CallIfSet(callback); });
    }
};

}  // namespace gf
