#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Meter.h"
#include "core/GlobalEnum.h"
#include "engine/draw/DrawList.h"
#include "pilot/Pilot.h"
#include "support/TempFolder.h"

namespace gf {
class Window;
}

namespace gf::bench {

/// The one game of this process, played by somebody who has finished the tutorial and has four pets and every panel
/// of the HUD open. Whatever the game logs as an error is thrown.
class Rig {
public:
    /// The first call starts the game, which is then shown in that window if one is given.
    static Rig& Get(Window* window = nullptr);
    static bool HasStarted();
    static void Stop();

    explicit Rig(Window* window);

    /// One metered frame: update, layout and the draw list, and drawing too when there is a window.
    void Step();
    void StepFor(float seconds);
    void StepUntil(const std::function<bool()>& condition);
    /// Takes a name as the pilot does. Finding it is not metered.
    void Tap(const std::string& name);
    /// Returns once the new field moves.
    void Warp(MAPENUM map);

    int QuadCount() const { return static_cast<int>(list_.quads().size()); }

    Meter meter;
    /// In any frame drawn so far.
    int mostDrawCalls = 0, mostTriangles = 0;
    /// Over the frames drawn so far.
    double triangles = 0;
    int framesDrawn = 0;

private:
    Window* const window_;
    const TempFolder dataFolder_;
    pilot::Pilot pilot_;
    DrawList list_;
};

}  // namespace gf::bench
