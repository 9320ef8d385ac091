/*
 * Resizes a layout element by stepping its preferred height once per frame.
 */
#include "detail/InventoryHelper.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace gf {

Routine InventoryHelper::ChangePreferSize(Ref<Object> g, float toSize, bool IsInstant) {
    constexpr float kStep = 8;
    const Ref<LayoutElement> element = g->Get<LayoutElement>();
    if (element && IsInstant) element->preferredHeight = toSize;
    // Heights run 0, 8, 16, 20 for a target of 20; the element is tested again after each wait.
    while (element && element->preferredHeight != toSize) {
        element->preferredHeight = MoveTowards(element->preferredHeight, toSize, kStep);
        co_await NextFrame();
    }
}

}  // namespace gf
