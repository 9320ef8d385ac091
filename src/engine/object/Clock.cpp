#include "engine/object/Clock.h"

#include <algorithm>

namespace gf::Clock {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

double gNow = 0, gUnscaledNow = 0, gRealTime = 0, gFixedNow = 0;
float gDelta = 0, gUnscaledDelta = 0, gScale = 1;
int64_t gFrameCount = 0;
int gTargetFrameRate = 60;
bool gInFixedStep = false;

}  // namespace

float Now() { return static_cast<float>(gNow); }
float Delta() { return gInFixedStep ? kFixedStep : gDelta; }
float UnscaledNow() { return static_cast<float>(gUnscaledNow); }
float UnscaledDelta() { return gUnscaledDelta; }
double RealTime() { return gRealTime; }
int64_t FrameCount() { return gFrameCount; }
double PreciseNow() { return gNow; }

float TimeScale() { return gScale; }
void SetTimeScale(float scale) { gScale = scale; }
int TargetFrameRate() { return gTargetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { gTargetFrameRate = std::max(1, framesPerSecond); }

void BeginFrame(double realSeconds) {
    const double frame = std::min(realSeconds, kLongestFrame);
    ++gFrameCount;
    gRealTime += realSeconds;
    gUnscaledNow += frame;
    gNow += frame * gScale;
    gUnscaledDelta = static_cast<float>(frame);
    gDelta = static_cast<float>(frame * gScale);
}

bool NextFixedStep() {
    gInFixedStep = gFixedNow + kFixedStep <= gNow;
    if (gInFixedStep) gFixedNow += kFixedStep;
    return gInFixedStep;
}

}  // namespace gf::Clock
