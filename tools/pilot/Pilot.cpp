/*
 * Drives the game from lines of text: Run looks up a command, which posts input events and steps
 * frames until its condition holds or its time is up. Time passes in the game only through Step,
 * so whatever waits must go through StepUntil. Errors that the game logs are collected by a sink
 * and thrown from there or at the end of the command. Outside real time, frames have a fixed
 * length and the date follows the game's clock, so a run does not depend on the speed of the
 * machine.
 */
#include "pilot/Pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/Frame.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "engine/window/Window.h"
#include "pilot/Failure.h"
#include "pilot/GameState.h"
#include "pilot/ScreenReader.h"

namespace gf::pilot {
namespace {

using Kind = InputEvent::Kind;

constexpr double kTapSeconds = 0.05;
/// Long enough for a long press to pick something up.
constexpr double kPickUpSeconds = 0.6;
/// A menu ignores its close button for half a second.
constexpr double kGlanceSeconds = 0.55;
constexpr double kPageSeconds = 0.3;
// A stroke is spread over this many frames, so the game sees the pointer travel instead of jump.
constexpr int kStrokeFrames = 12;

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"enter", Key::Enter}, {"escape", Key::Escape},
    {"left", Key::Left},           {"right", Key::Right},   {"home", Key::Home},   {"end", Key::End},
};

/// The embedded server's threads read the date too.
std::atomic<double> gVirtualSeconds = 0;

// The date moves on only as frames are stepped. `start` is captured by value because the clock
// outlives this call.
void StartVirtualCalendar(const std::string& date) {
    const std::optional<DateTime> start = DateTime::Parse(date);
    if (!start) Fail("'{}' is not a date", date);
    DateTime::SetClock([start = *start] { return start + TimeSpan::FromSeconds(gVirtualSeconds); });
}

// Takes its words off the line, so a command with two targets must ask for them in the order
// written. A number starts a point; anything else names an object on the screen.
Vec2 Target(Words& words) { return words.NextIsNumber() ? FlipY(words.Point()) : PointOn(words.Word()); }

/// A list counts as its length.
Value StateValue(const std::string& key) {
    const Value value = GameState()[key];
    return value.IsList() ? Value(static_cast<int>(value.items().size())) : value;
}

}  // namespace

struct Pilot::Command {
    std::string_view name;
    void (Pilot::*run)(Words&);
};

const Pilot::Command Pilot::kCommands[] = {
    {"wait", &Pilot::Wait},
    {"await", &Pilot::Await},
    {"gone", &Pilot::Gone},
    {"see", &Pilot::See},
    {"tap", &Pilot::Tap},
    {"press", &Pilot::PressWhenReady},
    {"read", &Pilot::Read},
    {"walk", &Pilot::Walk},
    {"warp", &Pilot::Warp},
    {"visit", &Pilot::Visit},
    {"hunt", &Pilot::Hunt},
    {"tapcell", &Pilot::TapCell},
    {"tapnearest", &Pilot::TapNearest},
    {"hold", &Pilot::Hold},
    {"drag", &Pilot::Drag},
    {"down", &Pilot::Down},
    {"up", &Pilot::Up},
    {"swipe", &Pilot::Swipe},
    {"wheel", &Pilot::Wheel},
    {"type", &Pilot::Type},
    {"key", &Pilot::PressKey},
    {"screen", &Pilot::ReadScreen},
    {"state", &Pilot::State},
    {"expect", &Pilot::Expect},
    {"remember", &Pilot::Remember},
    {"fits", &Pilot::Fits},
    {"allow", &Pilot::Allow},
    {"hurry", &Pilot::Hurry},
    {"shot", &Pilot::Shot},
};

// Seed, language and calendar are set before the game is built, so that its start already runs
// under them. The sink goes in before the first frame, whose errors are therefore noted.
Pilot::Pilot(const Options& options) : realtime_(options.realtime) {
    SeedRandom(options.seed);
    Device::SetLanguage(options.language);
    if (!realtime_) StartVirtualCalendar(options.date);
    game_.emplace(options);
    sinkBefore_ = SetLogSink([this](LogLevel level, std::string_view line) { NoteLog(level, line); });
    Step();
}

// The game goes first, while the sink and the clock it may still use are in place. The sink holds
// `this` and must not outlive the pilot.
Pilot::~Pilot() {
    game_.reset();
    SetLogSink(sinkBefore_);
    DateTime::SetClock({});
}

void Pilot::NoteLog(LogLevel level, std::string_view line) {
    // The game shrugs off a missing part, but it always means that a template is wrong.
    if (level != LogLevel::Error && !line.starts_with("Parts Error ")) return;
    // Written out at once, so an error can be read even if it is allowed or another one ends the
    // command.
    WriteToStandardError(fmt::format("error: {}", line));
    // The lock keeps a line logged on another thread from clashing with the check that empties the
    // list.
    const std::lock_guard lock(logMutex_);
    errors_.emplace_back(line);
}

void Pilot::ThrowOnLoggedErrors() {
    const std::lock_guard lock(logMutex_);
    // Takes the whole list and leaves an empty one, so an error that ended one command does not
    // end the next as well.
    for (const std::string& error : std::exchange(errors_, {})) {
        const auto allows = [&](const std::string& allowed) { return Contains(error, allowed); };
        if (std::ranges::none_of(allowedErrors_, allows)) Fail("the game logged: {}", error);
    }
}

Value Pilot::Run(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return {};
    const std::string name = words.Word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) Fail("there is no command '{}'", name);
    // Cleared so that a command without an answer does not repeat the one before.
    answer_ = {};
    (this->*command->run)(words);
    // Known only after the command has taken its words, so by now it has already acted on the
    // game.
    if (!words.AtEnd()) Fail("'{}' is too much", words.Rest());
    ThrowOnLoggedErrors();
    return answer_;
}

void Pilot::Step() {
    // Waiting for open requests makes a reply land in the same frame however long it really took.
    // Hurrying gives this up.
    if (!realtime_ && !hurries_) Http::WaitUntilIdle();
    RunFrame(realtime_ ? pacer_.WaitForNextFrame() : 1.0 / Clock::TargetFrameRate());
    // Set after the frame, so during a frame the date stands where the last one ended.
    gVirtualSeconds = Clock::RealTime();
}

bool Pilot::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so 0 seconds means one look and no step. The
    // small allowance absorbs rounding: at 60 frames a second, 0.05 seconds is 3 frames, and a sum
    // a hair too short would otherwise cost a fourth.
    for (const double end = Clock::RealTime() + seconds - 1e-6; !condition(); Step()) {
        ThrowOnLoggedErrors();
        if (Clock::RealTime() >= end) return false;
    }
    return true;
}

void Pilot::StepFor(double seconds) {
    StepUntil([] { return false; }, seconds);
}

void Pilot::Require(const std::function<bool()>& condition, double seconds, const std::string& complaint) {
    if (!StepUntil(condition, seconds)) throw std::runtime_error(complaint);
}

// Steps at least one frame with the pointer down, even for 0 seconds, so that press and release do
// not fall into the same frame.
void Pilot::PutDown(Vec2 point, double seconds) {
    Input::Post({Kind::PointerMove, point});
    Input::Post({Kind::PointerDown, point});
    Step();
    StepFor(seconds);
}

void Pilot::Lift(Vec2 point) {
    const Vec2 from = Input::PointerPosition();
    // From x = 0 to x = 120 the pointer moves 10 a frame. When it is already at the point, the
    // loop is skipped and only the release is posted.
    for (int frame = 1; from != point && frame <= kStrokeFrames; ++frame) {
        Input::Post({Kind::PointerMove, Lerp(from, point, static_cast<float>(frame) / kStrokeFrames)});
        Step();
    }
    Input::Post({Kind::PointerUp, point});
    Step();
}

void Pilot::Press(Vec2 point, double seconds) {
    PutDown(point, seconds);
    Lift(point);
}

// A wanted value that starts with $ stands for a remembered one: "$coins" is what was stored under
// coins.
bool Pilot::Holds(const std::string& key, const std::string& relation, const std::string& wanted) const {
    const Value actual = StateValue(key);
    if (wanted.starts_with('$') && !remembered_.contains(wanted.substr(1))) Fail("{} was never remembered", wanted);
    const Value other = wanted.starts_with('$') ? remembered_.at(wanted.substr(1)) : Value(wanted);
    // A key that the state lacks satisfies no relation, not even "!=", so `expect` can wait for it
    // to appear.
    if (actual.IsNull()) return false;
    // The kind of the actual value decides. As numbers 10 is greater than 9, while as texts "10"
    // would come before "9".
    const std::partial_ordering order = actual.IsText() ? std::partial_ordering(actual.AsText() <=> other.AsText())
                                                        : actual.AsDouble() <=> other.AsDouble();
    if (relation == "==") return order == 0;
    if (relation == "!=") return order != 0;
    if (relation == "<") return order < 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">") return order > 0;
    if (relation == ">=") return order >= 0;
    Fail("'{}' is no comparison", relation);
}

void Pilot::FailOn(const std::string& key) { Fail("{} is {}", key, WriteJson(StateValue(key))); }

void Pilot::Wait(Words& words) { StepFor(words.Number()); }

void Pilot::Await(Words& words) {
    const std::string name = words.Word();
    Require([&] { return IsVisible(name); }, words.Number(kPatienceSeconds), name + " did not appear");
}

void Pilot::Gone(Words& words) {
    const std::string name = words.Word();
    Require([&] { return !IsVisible(name); }, words.Number(kPatienceSeconds), name + " is still there");
}

void Pilot::See(Words& words) {
    const std::string text = words.Word();
    Require([&] { return IsTextShown(text); }, words.Number(kPatienceSeconds), "nothing says " + text);
}

void Pilot::Tap(Words& words) { Press(Target(words), kTapSeconds); }

void Pilot::PressWhenReady(Words& words) {
    const std::string name = words.Word();
    const double end = Clock::RealTime() + words.Number(kPatienceSeconds);
    // Presses only when two looks in a row, kGlanceSeconds apart, find the same point. A button
    // that is still sliding gives two different points, and one that is not ready clears the
    // comparison.
    for (std::optional<Vec2> before; Clock::RealTime() < end; StepFor(kGlanceSeconds)) {
        const std::optional<Vec2> point = ReadyPointOn(name);
        if (point && point == before) return Press(*point, kTapSeconds);
        before = point;
    }
    PointOn(name);  // Says so when it is hidden or covered.
    Fail("{} takes no press", name);
}

void Pilot::Read(Words& words) {
    Require([] { return IsVisible("talk_menu/msg_text"); }, kPatienceSeconds, "nobody talks");
    // One limit for the whole talk, not for each page.
    const double end = Clock::RealTime() + kPatienceSeconds;
    // Waits before looking, so that a new page has settled or a finished talk has gone. The loop
    // ends when the talk's button is no longer there.
    for (StepFor(kPageSeconds); const auto point = PointOnIfAny("talk_menu/mask_btn"); StepFor(kPageSeconds)) {
        if (Clock::RealTime() >= end) Fail("the talk does not end");
        // The choice is left open for the next command to make.
        if (IsVisible("choice_menu")) return;
        Fits(words);
        Press(*point, kTapSeconds);
    }
}

void Pilot::Hold(Words& words) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and both take words from the same line.
    const Vec2 point = Target(words);
    Press(point, words.Number());
}

void Pilot::Drag(Words& words) {
    PutDown(Target(words), kPickUpSeconds);
    Lift(Target(words));  // Looked for only now: a drop target may appear once something is picked up.
}

void Pilot::Swipe(Words& words) {
    // Without the hold that `drag` makes, the stroke does not pick anything up.
    PutDown(Target(words), 0);
    Lift(Target(words));
}

void Pilot::Down(Words& words) { PutDown(Target(words), 0); }

// Without a target the pointer is released where it is, with no stroke.
void Pilot::Up(Words& words) { Lift(words.AtEnd() ? Input::PointerPosition() : Target(words)); }

void Pilot::Wheel(Words& words) {
    const Vec2 point = Target(words);
    Input::Post({Kind::PointerMove, point});
    Input::Post({Kind::Wheel, point, static_cast<float>(words.Number())});
    Step();
}

void Pilot::Type(Words& words) {
    if (!Input::wantsText) Fail("no input field has the focus");
    Input::Post({.kind = Kind::Text, .text = words.Rest()});
    Step();
}

void Pilot::PressKey(Words& words) {
    const std::string name = words.Word();
    const auto key = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (key == std::end(kKeys)) Fail("there is no key '{}'", name);
    Input::Post({.kind = Kind::KeyPress, .key = key->second});
    Step();
}

void Pilot::ReadScreen(Words&) { answer_ = DescribeScreen(); }

void Pilot::State(Words&) { answer_ = GameState(); }

void Pilot::Expect(Words& words) {
    const std::string key = words.Word(), relation = words.Word(), wanted = words.Word();
    // With no number given, the relation must hold right away.
    if (!StepUntil([&] { return Holds(key, relation, wanted); }, words.Number(0))) FailOn(key);
}

void Pilot::Remember(Words& words) {
    const std::string key = words.Word();
    // A list is stored as its length, so "expect monsters < $monsters" can tell that there are
    // fewer than before.
    remembered_[key] = StateValue(key);
}

void Pilot::Fits(Words&) {
    const std::vector<std::string> labels = OverflowingLabels();
    if (!labels.empty()) Fail("text overflows in {}", Join(labels, ", "));
}

// A piece of the message is enough, and it stays allowed for as long as the pilot lives.
void Pilot::Allow(Words& words) {
    const std::lock_guard lock(logMutex_);
    allowedErrors_.push_back(words.Word());
}

// Any word but "off" turns it on.
void Pilot::Hurry(Words& words) { hurries_ = words.Word() != "off"; }

void Pilot::Shot(Words& words) { WriteFileSafely(words.Word(), Window::Capture().ToPng()); }

}  // namespace gf::pilot
