/*
 * Queues posted input and hands it out frame by frame. Post only appends to the queue; BeginFrame
 * replaces the frame's events from it and updates the pointer's position and held state. The
 * queries then answer from that state until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>

#include "engine/FreshStart.h"

namespace gf::Input {
namespace {

using Kind = InputEvent::Kind;

std::deque<InputEvent> gQueued;
std::vector<InputEvent> gEvents;
Vec2 gPointer(0);
bool gHeld = false;

const KeptForGood kept([] {
    gQueued.clear();
    gEvents.clear();
    gPointer = Vec2(0);
    gHeld = false;
});

bool Happened(Kind kind) { return std::ranges::find(gEvents, kind, &InputEvent::kind) != gEvents.end(); }

}  // namespace

void Post(InputEvent event) { gQueued.push_back(std::move(event)); }

void BeginFrame() {
    gEvents.clear();
    while (!gQueued.empty()) {
        const InputEvent& event = gEvents.emplace_back(std::move(gQueued.front()));
        gQueued.pop_front();
        const bool isButton = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
        if (isButton || event.kind == Kind::PointerMove) gPointer = event.position;
        if (!isButton) continue;
        gHeld = event.kind == Kind::PointerDown;
        // With a press and a release queued together, this frame ends at the press with gHeld true
        // and the next one takes the release. Events behind a button keep their order and wait
        // too.
        break;
    }
}

const std::vector<InputEvent>& Events() { return gEvents; }
Vec2 PointerPosition() { return gPointer; }
bool IsPointerHeld() { return gHeld; }
bool WasPointerPressed() { return Happened(Kind::PointerDown); }
bool WasPointerReleased() { return Happened(Kind::PointerUp); }
bool WasKeyPressed(Key key) { return std::ranges::find(gEvents, key, &InputEvent::key) != gEvents.end(); }

}  // namespace gf::Input
