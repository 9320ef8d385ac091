#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/window/FramePacer.h"
#include "field/map/GroundPosition.h"
#include "pilot/Words.h"

namespace gf {
class Object;
}

namespace gf::pilot {

/// Plays the game without a display, by input alone. docs/pilot.md lists its commands.
class Pilot {
public:
    struct Options : Game::Options {
        uint64_t seed = 1;
        std::string language = "en";
        /// When the virtual clock starts. Fixed, so that the day's boss and events are the same in every run.
        std::string date = "2027-01-05 12:00:00";
        bool realtime = false;
    };

    explicit Pilot(const Options& options);
    ~Pilot();

    /// Carries out one line and gives its answer, null for most. Throws std::runtime_error when the command fails or
    /// the game has logged an error that was not allowed.
    Value Run(std::string_view line);

    void Step();
    /// False when the condition did not come to hold in that many seconds.
    bool StepUntil(const std::function<bool()>& condition, double seconds);

private:
    static constexpr double kPatienceSeconds = 30;

    struct Command;
    static const Command kCommands[];

    void NoteLog(LogLevel level, std::string_view line);
    void ThrowOnLoggedErrors();
    void StepFor(double seconds);
    void Require(const std::function<bool()>& condition, double seconds, const std::string& complaint);
    void PutDown(Vec2 point, double seconds);
    /// Drags there first, if the pointer is elsewhere.
    void Lift(Vec2 point);
    void Press(Vec2 point, double seconds);
    bool Holds(const std::string& key, const std::string& relation, const std::string& wanted) const;
    [[noreturn]] static void FailOn(const std::string& key);

    void PressInWorld(Vec2 worldPoint);
    void AwaitFreeField();
    /// Taps whenever no menu holds the field. False when `done` did not come to hold in that many seconds.
    bool KeepTapping(const std::function<void()>& tap, const std::function<bool()>& done, double seconds);
    void HeadFor(Cell goal);
    /// Taps it, or else the way to it.
    void Approach(const Object& thing);

    void Wait(Words& words);
    void Await(Words& words);
    void Gone(Words& words);
    void See(Words& words);
    void Tap(Words& words);
    void PressWhenReady(Words& words);
    void Read(Words& words);
    void Walk(Words& words);
    void Warp(Words& words);
    void Visit(Words& words);
    void Hunt(Words& words);
    void TapCell(Words& words);
    void TapNearest(Words& words);
    void Hold(Words& words);
    void Drag(Words& words);
    void Swipe(Words& words);
    void Down(Words& words);
    void Up(Words& words);
    void Wheel(Words& words);
    void Type(Words& words);
    void PressKey(Words& words);
    void ReadScreen(Words& words);
    void State(Words& words);
    void Expect(Words& words);
    void Remember(Words& words);
    void Fits(Words& words);
    void Allow(Words& words);
    void Hurry(Words& words);
    void Shot(Words& words);

    bool realtime_;
    bool hurries_ = false;
    FramePacer pacer_;
    std::optional<Game> game_;
    Value answer_;
    std::map<std::string, Value> remembered_;
    std::mutex logMutex_;
    std::vector<std::string> allowedErrors_, errors_;
    LogSink sinkBefore_;
};

}  // namespace gf::pilot
