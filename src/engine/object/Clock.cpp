/*
 * Keeps game time, frame time and real time in one shared record that BeginFrame moves forward.
 * The frame loop calls BeginFrame, then NextFixedStep until it returns false. Stopping earlier
 * would leave Delta() reporting the fixed step.
 */
#include "engine/object/Clock.h"

#include <algorithm>

#include "engine/FreshStart.h"

namespace gf::Clock {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clocks {
    double now = 0, unscaledNow = 0, realTime = 0, fixedNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
} g;

const KeptForGood kept([] { g = {}; });

}  // namespace

float Now() { return static_cast<float>(g.now); }
float Delta() { return g.inFixedStep ? kFixedStep : g.delta; }
float UnscaledNow() { return static_cast<float>(g.unscaledNow); }
float UnscaledDelta() { return g.unscaledDelta; }
double RealTime() { return g.realTime; }
int64_t FrameCount() { return g.frameCount; }
double PreciseNow() { return g.now; }

float TimeScale() { return g.scale; }
void SetTimeScale(float scale) { g.scale = scale; }
int TargetFrameRate() { return g.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { g.targetFrameRate = std::max(1, framesPerSecond); }

void BeginFrame(double realSeconds) {
    // The cap comes before the scale, so a two-second stall at scale 2 adds 2/3 of a second to
    // game time.
    const double frame = std::min(realSeconds, kLongestFrame);
    ++g.frameCount;
    g.realTime += realSeconds;
    g.unscaledNow += frame;
    g.now += frame * g.scale;
    g.unscaledDelta = static_cast<float>(frame);
    g.delta = static_cast<float>(frame * g.scale);
}

bool NextFixedStep() {
    // Catches up one step per call: 0.05 seconds of game time from zero gives two steps, and the
    // remaining 0.01 waits for later frames.
    g.inFixedStep = g.fixedNow + kFixedStep <= g.now;
    if (g.inFixedStep) g.fixedNow += kFixedStep;
    return g.inFixedStep;
}

}  // namespace gf::Clock
