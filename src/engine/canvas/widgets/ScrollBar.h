#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace gf {

/// The upright bar of a scroll view.
class ScrollBar : public CanvasPart, public PressHandler, public DragHandler {
public:
    /// The share of the content that is in view.
    float size() const { return size_; }

    /// Its area is the part of its parent that stands for what is in view.
    Ref<Box> handle;
    /// Its object is inactive while all of the content is in view.
    bool autoHide = true;

    FIELDS(handle, autoHide)

    // For the scroll view. A position runs from 0 at the bottom to 1 at the top.
    void Show(float size, float position);
    std::function<void(float position)> onMoved;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float HeightOf(const PointerEvent& event) const;

    float size_ = 1;
    /// Where the handle is held, above its lower end, as a share of the bar.
    float grip_ = 0;
};

}  // namespace gf
