/*
 * Turns a pointer position into a clamped value, then rebuilds the areas of the fill and handle
 * from it each late update, so a value set in code shows the same way.
 */
#include "engine/canvas/widgets/Slider.h"

#include <cmath>

namespace gf {

void Slider::SetValue(float value) {
    value = Clamp(wholeNumbers ? std::round(value) : value, min, max);
    // The exchange stores the value first, so a listener that reads value() already sees the new
    // one.
    if (std::exchange(value_, value) != value) CallIfSet(onValueChanged, value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    Box& track = handle && handle->Parent() ? *handle->Parent() : box();
    const Rect rect = track.rect();
    SetValue(Lerp(min, max, Progress(track.FromScreen(event.position).x - rect.x, rect.width)));
}

void Slider::OnLateUpdate() {
    const float share = Progress(value_ - min, max - min);
    if (fill) fill->area = {0, 0, share, 1};
    if (handle) handle->area = {share, 0, 0, 1};
}

}  // namespace gf
