#pragma once

#include "engine/object/Object.h"

namespace gf {

struct PointerEvent {
    /// On the screen.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous drag event.
    Vec2 delta{0};
    /// Notches away from the player.
    float wheel = 0;
    /// What is under the pointer.
    Ref<Object> over;
    /// What is being dragged.
    Ref<Object> dragged;
};

/// A component with one of the interfaces below makes its whole box take presses, drawn or not. Each kind of event goes
/// to the nearest object, from the one under the pointer upward, that has an enabled handler of that kind: events
/// bubble.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to whoever took the down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After an up over the same object, unless something else was dragged in between.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Told for its object and all below it. Like a finger, the pointer is over something only while it is held.
class HoverHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler : public virtual PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler : public virtual PointerHandler {
public:
    /// A drag was released here: after the up, and before the end of the drag.
    virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;
};

namespace Pointer {

/// How far, in canvas units, a press moves before it is a drag.
inline float dragThreshold = 5;

/// The object that would take a press at that screen point, if any does.
Ref<Object> PressTargetAt(Vec2 screenPoint);

/// For the frame loop: turns this frame's input into events.
void Dispatch();

}  // namespace Pointer
}  // namespace gf
