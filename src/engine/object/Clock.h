#pragma once

#include <cstdint>

/// The three clocks, in seconds since the process started. They move once a frame and never reset.
namespace gf::Clock {

inline constexpr float kFixedStep = 0.02f;

/// Game time, which follows the time scale.
float Now();
/// This frame's game time; kFixedStep during a fixed step.
float Delta();
/// Frame time, whatever the time scale. Like game time, it leaves out most of a long stall.
float UnscaledNow();
float UnscaledDelta();
/// Real time, stalls included.
double RealTime();
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
double PreciseNow();
void BeginFrame(double realSeconds);
/// True, with Delta() switched to the fixed step, for as long as a step is due.
bool NextFixedStep();

}  // namespace gf::Clock
