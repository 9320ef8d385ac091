/*
 * Maps a scroll position to the handle's area, and a press or drag on the bar back to a position
 * for `onMoved`.
 */
#include "engine/canvas/widgets/ScrollBar.h"

namespace gf {
namespace {

constexpr float kShortestHandle = 0.1f;

}  // namespace

void ScrollBar::Show(float size, float position) {
    size_ = size;
    if (autoHide) object().SetActive(size < 1);
    // A size of 0.25 at position 1 puts the handle from 0.75 to 1.
    const float length = std::max(size, kShortestHandle);
    if (handle) handle->area = {0, Clamp01(position) * (1 - length), 1, length};
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    if (!handle) return;
    grip_ = HeightOf(event) - handle->area.y;
    // A press off the handle takes it by its middle, so OnDrag brings it to the pointer.
    if (grip_ < 0 || grip_ > handle->area.height) grip_ = handle->area.height / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (handle) CallIfSet(onMoved, Progress(HeightOf(event) - grip_, 1 - handle->area.height));
}

float ScrollBar::HeightOf(const PointerEvent& event) const {
    const Rect rect = box().rect();
    return Progress(box().FromScreen(event.position).y - rect.y, rect.height);
}

}  // namespace gf
