#pragma once

#include <functional>
#include <vector>

#include "engine/FreshStart.h"
#include "engine/canvas/CanvasPart.h"

namespace gf {

/// On a canvas: fits a child into the part of the screen that nothing hides, and reports changes of resolution.
/// A window has no notch and never turns, so that part is the whole screen unless it is overridden.
class CanvasSafeAreaManager : public CanvasPart {
public:
    /// On the screen.
    Rect SafeArea() const { return overrideSafeAreaFlag ? overrideSafeArea : Screen::kBounds; }
    void ApplySafeArea();

    static Vec2 CanvasSize() { return Screen::kBounds.Size(); }
    /// Of the first fitted child, or else of the canvas.
    static Vec2 SafeAreaSize();

    std::function<void()> onResolutionChange;
    Ref<Box> safeAreaTransform;
    bool overrideSafeAreaFlag = false;
    Rect overrideSafeArea;

    FIELDS(safeAreaTransform, overrideSafeAreaFlag, overrideSafeArea)

protected:
    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Every live manager, oldest first. Only the first watches the screen.
    static inline std::vector<Ref<CanvasSafeAreaManager>> helpers;
    static inline float lastResolution = Screen::pixelsPerUnit;
    static inline const KeptForGood keptForGood_{[] {
        helpers.clear();
        lastResolution = Screen::pixelsPerUnit;
    }};
};

}  // namespace gf
