#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace gf {

class ScrollBar;

/// Moves `content` within that box's parent, the view, which wants a Mask. Content that fits rests at the top left.
class ScrollView : public CanvasPart, public PressHandler, public DragHandler, public WheelHandler {
public:
    /// From (0, 0), with the content's bottom left in view, to (1, 1).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    void ScrollToBottom() { SetNormalizedPosition({0, 0}); }
    void StopMovement() { velocity_ = Vec2(0); }
    /// How much of the content's height is in view, up to 1.
    float VisibleShare() const;

    Ref<Box> content;
    Ref<ScrollBar> bar;
    bool horizontal = false, vertical = true;
    /// It can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// Canvas units to a notch.
    float wheelStep = 36;

    /// Called with the normalized position, at most once a frame, when the content has moved or a size has changed.
    std::function<void(Vec2)> onValueChanged;

    FIELDS(content, bar, horizontal, vertical, elastic, inertia, wheelStep)

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Box& View() const;
    /// How far the content has moved left and up from rest.
    Vec2 Scrolled() const;
    void ScrollTo(Vec2 scrolled);
    Vec2 Range() const;
    Vec2 Coast(Vec2 scrolled, Vec2 range, float seconds);

    Vec2 velocity_{0};
    Vec2 grabPoint_{0}, grabScrolled_{0};
    Vec2 lastScrolled_{0}, lastContentSize_{-1}, lastRange_{-1};
    bool dragging_ = false;
};

}  // namespace gf
