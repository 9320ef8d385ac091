#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace gf {

/// A number that the player sets by pressing or dragging from left to right.
class Slider : public CanvasPart, public PressHandler, public DragHandler {
public:
    float value() const { return value_; }
    /// Calls `onValueChanged` when that changes it.
    void SetValue(float value);

    float min = 0, max = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Its area reaches from its parent's left side to the value.
    Ref<Box> fill;
    /// Its area is the line across its parent at the value; it needs a size of its own.
    Ref<Box> handle;

    std::function<void(float)> onValueChanged;

    FIELDS(value_, min, max, wholeNumbers, interactable, fill, handle)

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    float value_ = 0;
};

}  // namespace gf
