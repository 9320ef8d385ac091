/*
 * Turns each frame's input into calls on handler components. Dispatch sends the wheel events
 * first, which need no press, then carries a single press through Begin, Move and Release, with
 * its state kept in gPress between frames. Every step asks the canvas what is under the pointer,
 * NearestWith climbs from there to an object that listens, and Send calls the handlers of that
 * kind on it.
 */
#include "engine/canvas/Pointer.h"

#include <algorithm>

#include "engine/FreshStart.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

namespace gf::Pointer {
namespace {

// The two targets are chosen once, in Begin, and stay fixed while `event.over` follows the
// pointer.
struct Press {
    PointerEvent event;
    Ref<Object> pressed, draggable;
    /// Of `pressed`, at the press.
    unsigned deactivations = 0;
    /// The object under the pointer, then those above it.
    std::vector<Ref<Object>> entered;
    Vec2 lastDragPosition{0};
    bool dragging = false;
};

// Empty while no press is in progress.
std::optional<Press> gPress;

const KeptForGood kept([] { gPress.reset(); });

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

// Starts with the object itself, and gives null when neither it nor anything above it listens.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && std::ranges::none_of(object->GetAll<Handler>(), IsListening<Handler>)) object = object->parent();
    return object;
}

enum class Reach { Listening, EvenInactive };

// Whether a handler listens is checked just before its own call, so one that an earlier handler
// disabled is skipped.
template <class Handler>
void Send(Ref<Object> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Listening) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
        if (!handler || (reach == Reach::Listening && !IsListening(handler))) continue;
        RunLogged([&] { (handler.Get()->*hook)(event); });
    }
}

// Compares the old and new chains of ancestors, so only the difference is told. Going from one
// child to its sibling, the first exits and the second enters, while their parent hears nothing. A
// null `over` makes everything exit.
void Hover(Press& press, Ref<Object> over) {
    press.event.over = over;
    std::vector<Ref<Object>> chain;
    for (; over; over = over->parent()) chain.push_back(over);
    const std::vector<Ref<Object>> before = std::exchange(press.entered, chain);
    for (const Ref<Object>& object : before) {
        if (std::ranges::count(chain, object) == 0) Send(object, &HoverHandler::OnPointerExit, press.event);
    }
    for (const Ref<Object>& object : chain) {
        if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, press.event);
    }
}

void Begin(Vec2 position) {
    Press& press = gPress.emplace();
    press.event.position = press.event.pressPosition = press.lastDragPosition = position;
    Hover(press, Canvas::ObjectAt(position));
    press.pressed = NearestWith<PressHandler>(press.event.over);
    press.draggable = NearestWith<DragHandler>(press.event.over);
    // Counted before the down is sent, so a target that its own down handler deactivates gets no
    // up.
    if (press.pressed) press.deactivations = press.pressed->Deactivations();
    Send(press.pressed, &PressHandler::OnPointerDown, press.event);
}

/// A target that has gone inactive since the press may have come back as something else, which never took the press:
/// a pooled cell that now shows a prize, say.
bool KeepsItsPress(const Press& press) {
    return press.pressed && press.pressed->Deactivations() == press.deactivations;
}

// Below the threshold `lastDragPosition` stays at the press, so the first OnDrag carries the whole
// movement. With a threshold of 5, two moves of 3 the same way start a drag whose delta is 6.
void Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.position = position;
    event.delta = position - press.lastDragPosition;
    Hover(press, Canvas::ObjectAt(position));
    if (!press.draggable || event.delta == Vec2(0)) return;
    if (!press.dragging) {
        if (Distance(position, event.pressPosition) < dragThreshold) return;
        press.dragging = true;
        event.dragged = press.draggable;
        Send(press.draggable, &DragHandler::OnBeginDrag, event);
    }
    press.lastDragPosition = position;
    Send(press.draggable, &DragHandler::OnDrag, event);
}

void Release(Press& press) {
    const PointerEvent& event = press.event;
    // Decided before any handler runs, since an up handler may move or hide objects. Both sides
    // may be null here; KeepsItsPress rejects that case.
    const bool clicks =
        NearestWith<PressHandler>(event.over) == press.pressed && (!press.dragging || press.draggable == press.pressed);
    if (KeepsItsPress(press)) {
        Send(press.pressed, &PressHandler::OnPointerUp, event);
        if (clicks) Send(press.pressed, &PressHandler::OnPointerClick, event);
    }
    if (press.dragging) {
        Send(NearestWith<DropHandler>(event.over), &DropHandler::OnDrop, event);
        // Even one that was hidden on the way has things to put back.
        Send(press.draggable, &DragHandler::OnEndDrag, event, Reach::EvenInactive);
    }
    Hover(press, nullptr);
}

}  // namespace

Ref<Object> PressTargetAt(Vec2 screenPoint) { return NearestWith<PressHandler>(Canvas::ObjectAt(screenPoint)); }

void Dispatch() {
    for (const InputEvent& input : Input::Events()) {
        if (input.kind != InputEvent::Kind::Wheel) continue;
        const PointerEvent event{
            .position = input.position, .wheel = input.wheel, .over = Canvas::ObjectAt(input.position)};
        Send(NearestWith<WheelHandler>(event.over), &WheelHandler::OnWheel, event);
    }
    // Begin ends the frame's work, so a tap that starts and ends within one frame gets its down
    // now and its up in the next.
    if (Input::WasPointerPressed()) {
        if (gPress) Release(*gPress);  // Its own release never arrived.
        return Begin(Input::PointerPosition());
    }
    if (!gPress) return;
    // Comes before the release, so that the up and the drop see where the pointer ended.
    Move(*gPress, Input::PointerPosition());
    if (Input::IsPointerHeld()) return;
    Release(*gPress);
    gPress.reset();
}

}  // namespace gf::Pointer
