// The commands that play on the field.
#include <algorithm>

#include "core/GameMainController.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"
#include "pilot/Failure.h"
#include "pilot/FieldReader.h"
#include "pilot/GameState.h"
#include "pilot/Pilot.h"
#include "pilot/ScreenReader.h"

namespace gf::pilot {
namespace {

/// Long enough for the field, which looks at a held pointer only now and then.
constexpr double kFieldTapSeconds = 0.25;
// The pause after each round of KeepTapping, so its goal is looked at again about twice a second.
constexpr double kBetweenTapsSeconds = 0.5;
// The time limit for walking, warping and visiting, and for a hunt whose line names no limit of
// its own.
constexpr double kErrandSeconds = 120;

}  // namespace

// Fails before touching anything when there is no camera or the point lies off the screen.
// Otherwise the pointer goes down and is moved again after each step to wherever the world point
// is now drawn, until the hold time is over.
void Pilot::PressInWorld(Vec2 worldPoint) {
    if (!Camera::Main()) Fail("no world is shown");
    const Vec2 point = Camera::Main()->ToScreen(worldPoint);
    if (!Screen::kBounds.Contains(point)) Fail("({}, {}) is out of view", worldPoint.x, worldPoint.y);
    PutDown(point, 0);
    // The finger stays on its place while the camera moves.
    for (const double end = Clock::RealTime() + kFieldTapSeconds; Clock::RealTime() < end; Step()) {
        // A step may change the scene, so the camera is asked for anew each time and may be
        // missing.
        if (Camera::Main()) Input::Post({InputEvent::Kind::PointerMove, Camera::Main()->ToScreen(worldPoint)});
    }
    // Lifting where the pointer already is avoids the drag that Lift makes to any other point.
    Lift(Input::PointerPosition());
}

void Pilot::TapCell(Words& words) {
    PressInWorld(words.Point() + 0.25f);  // A position is truncated to its cell, so aim a little inside.
}

// The word names a list in the game state, whose entries have their own x and y. Distances are
// measured from the state's top-level x and y, and of equally near things the first listed is
// taken.
void Pilot::TapNearest(Words& words) {
    const std::string list = words.Word();
    const Value state = GameState();
    const auto place = [](const Value& thing) { return Vec2(thing["x"].AsFloat(), thing["y"].AsFloat()); };
    const std::vector<Value>& things = state[list].items();
    if (things.empty()) Fail("there are no {}", list);
    PressInWorld(
        place(*std::ranges::min_element(things, {}, [&](const Value& v) { return Distance(place(v), place(state)); })));
}

void Pilot::AwaitFreeField() { Require(IsFieldFree, kPatienceSeconds, "a menu holds the field"); }

// The goal is checked before the first tap and before the clock, so one that already holds
// succeeds without any input. Running out of time gives false, but a fallen character throws,
// since more tapping could not help.
bool Pilot::KeepTapping(const std::function<void()>& tap, const std::function<bool()>& done, double seconds) {
    for (const double end = Clock::RealTime() + seconds; !done(); StepFor(kBetweenTapsSeconds)) {
        if (Clock::RealTime() >= end) return false;
        if (Holds("hp", "<=", "0")) Fail("the character has fallen");
        if (IsFieldFree()) {
            tap();
        } else if (const auto page = ReadyPointOn("talk_menu/mask_btn")) {
            Press(*page, 0);  // A stray tap has woken an NPC.
        }
    }
    return true;
}

// Makes one leg of the way only, and presses nothing when there is no next stop. KeepTapping calls
// it again until the goal is reached.
void Pilot::HeadFor(Cell goal) {
    if (const std::optional<Cell> stop = NextStop(goal)) PressInWorld(*stop);
}

void Pilot::Approach(const Object& thing) {
    const Vec2 aim = AimAt(thing);
    IsTappable(aim) ? PressInWorld(aim) : HeadFor(CellAt(thing.position()));
}

// Anything that takes the field away also ends the walk, and counts as success just as arrival
// does.
void Pilot::Walk(Words& words) {
    const Cell goal = CellAt(words.Point());
    AwaitFreeField();
    const auto stopped = [&] { return !IsFieldFree() || HeroCell() == goal; };
    if (!KeepTapping([&] { HeadFor(goal); }, stopped, kErrandSeconds)) Fail("the character did not get there");
}

void Pilot::Warp(Words& words) {
    AwaitFreeField();
    const Ref<Object> warp = FindWarp(words.Word());
    // The warp belongs to the old map, so its reference turning empty is the sign that the
    // character went through. KeepTapping tests this before each tap, which keeps the tap from
    // using an empty reference.
    const auto gone = [&] { return !warp; };
    if (!KeepTapping([&] { HeadFor(CellAt(warp->position())); }, gone, kErrandSeconds)) Fail("it was not reached");
    Require([] { return GameMainController::ReadyPlayer() && !IsVisible("shutter_menu"); }, kPatienceSeconds,
            "the next map did not open");
}

void Pilot::Visit(Words& words) {
    AwaitFreeField();
    const Ref<Object> npc = FindNpc(words.Word());
    const auto answered = [] { return !IsFieldFree(); };
    if (!KeepTapping([&] { Approach(*npc); }, answered, kErrandSeconds)) Fail("it did not answer");
}

// Reads a condition and perhaps a limit: "hp <= 50 60" fights until hp is at most 50, for up to 60
// seconds. A round without prey taps nothing and just waits for the next one.
void Pilot::Hunt(Words& words) {
    const std::string key = words.Word(), relation = words.Word(), wanted = words.Word();
    const auto attack = [this] {
        if (const Ref<Object> prey = NearestPrey()) Approach(*prey);
    };
    if (!KeepTapping(attack, [&] { return Holds(key, relation, wanted); }, words.Number(kErrandSeconds))) FailOn(key);
}

}  // namespace gf::pilot
