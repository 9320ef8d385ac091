/*
 * Moves on to the next child each time swapTime has passed, fading the new one in and the others
 * out.
 */
#include "ui/widget/ChildSlider.h"

#include "core/ExClass.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/object/Clock.h"
#include "ui/effect/WindowsManager.h"

namespace gf {
namespace {

constexpr float kCrossFadeSeconds = 0.3f;

Routine CrossFade(Ref<CanvasGroup> slide, bool in) {
    ExClass::On(slide);
    co_await WindowsManager::LeapCanvasGroup(slide, in ? 0 : 1, in ? 1 : 0, kCrossFadeSeconds);
    if (!in) ExClass::Off(slide);
}

}  // namespace

void ChildSlider::UpdateMe() {
    if (Clock::Now() <= nextUpdate) return;
    nextUpdate = Clock::Now() + swapTime;
    // With three children, 2 is followed by 0. A lone child is shown once, and after that next
    // equals lastIndex and nothing fades.
    const int count = object().ChildCount(), next = lastIndex + 1 < count ? lastIndex + 1 : 0;
    if (count == 0 || std::exchange(lastIndex, next) == next) return;
    for (int index = 0; index < count; ++index) {
        const Ref<Object> child = object().Child(index);
        // Only children in the wrong state fade, so the first round also hides those that began
        // active.
        if (child->IsActiveSelf() != (index == next)) StartRoutine(CrossFade(child->Get<CanvasGroup>(), index == next));
    }
}

}  // namespace gf
