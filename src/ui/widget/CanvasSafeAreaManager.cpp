/*
 * Fits a child to the safe part of the screen, and keeps a shared list of managers from which one
 * is chosen to watch the resolution.
 */
#include "ui/widget/CanvasSafeAreaManager.h"

#include <algorithm>

namespace gf {

void CanvasSafeAreaManager::ApplySafeArea() {
    if (!safeAreaTransform) return;
    const Rect safe = SafeArea();
    // Dividing by the canvas size turns the corners into fractions of the canvas.
    safeAreaTransform->area = Rect::FromCorners(safe.Min() / CanvasSize(), safe.Max() / CanvasSize());
}

Vec2 CanvasSafeAreaManager::SafeAreaSize() {
    for (const Ref<CanvasSafeAreaManager>& helper : helpers) {
        if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->size();
    }
    return CanvasSize();
}

void CanvasSafeAreaManager::OnCreate() {
    std::erase(helpers, Ref<CanvasSafeAreaManager>());  // Those gone with a world that was torn down.
    helpers.push_back(Ref<CanvasSafeAreaManager>(this));
}

void CanvasSafeAreaManager::OnDestroy() {
    std::erase_if(helpers, [this](const auto& helper) { return !helper || helper.Get() == this; });
}

void CanvasSafeAreaManager::OnUpdate() {
    // The last resolution is shared, so a second watcher would find the change already taken. Only
    // the first manager's callback runs.
    if (helpers.empty() || helpers.front().Get() != this) return;
    if (std::exchange(lastResolution, Screen::pixelsPerUnit) != Screen::pixelsPerUnit) CallIfSet(onResolutionChange);
}

}  // namespace gf
