#include "ui/widget/CanvasSafeAreaManager.h"

namespace gf {

void CanvasSafeAreaManager::ApplySafeArea() {
    if (!safeAreaTransform) return;
    const Rect safe = SafeArea();
    safeAreaTransform->area = Rect::FromCorners(safe.Min() / CanvasSize(), safe.Max() / CanvasSize());
}

Vec2 CanvasSafeAreaManager::SafeAreaSize() {
    for (const auto& helper : Object::FindComponents<CanvasSafeAreaManager>()) {
        if (helper->safeAreaTransform) return helper->safeAreaTransform->size();
    }
    return CanvasSize();
}

void CanvasSafeAreaManager::OnUpdate() {
    if (std::exchange(lastResolution, Screen::pixelsPerUnit) != Screen::pixelsPerUnit) CallIfSet(onResolutionChange);
}

}  // namespace gf
