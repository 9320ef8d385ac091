/*
 * Measures the same kinds of load as the windowless benchmarks, but with a real window, drawing
 * and sound. The window and the audio device are made on first use and kept until the process
 * ends, while the rig is started in that window. The empty window has to be measured before any
 * benchmark that starts the game, so it is registered first and gives up if a rig exists.
 */
#include <benchmark/benchmark.h>

#include "Fight.h"
#include "Rig.h"
#include "Tour.h"
#include "engine/audio/AudioDevice.h"
#include "engine/window/Window.h"

namespace gf::bench {
namespace {

/// Opened at the first call, and kept to the end.
Window& TheWindow() {
    static Window window("Glimmerfold", Window::Display::Desktop);
    return window;
}

Rig& RigInWindow() {
    Window& window = TheWindow();
    static const AudioDevice sound;
    return Rig::Get(&window);
}

/// What the window costs with no game in it.
void Empty(benchmark::State& state) {
    // A running game would add its memory and its threads' time to the figures of the bare window.
    if (Rig::HasStarted()) return state.SkipWithError("The game is running already");
    Window& window = TheWindow();
    // A meter of its own, because asking the rig for one would start the game.
    Meter meter;
    for (auto _ : state) {
        meter.Time([&] {
            window.PumpEvents();
            window.Show();
        });
        meter.EndFrame();
        state.SetIterationTime(meter.TakeSeconds());
    }
    state.counters["MB"] = ResidentMegabytes();
    state.counters["all_threads_ms"] = meter.meanAllThreadsMs();
}
BENCHMARK(Empty)->Name("window/empty")->Iterations(600)->UseManualTime();

void Field(benchmark::State& state) {
    Rig& rig = RigInWindow();
    Fight fight(rig, 20);
    fight.WarmUp();
    // WarmUp clears the meter but not these totals, which the warm-up frames have already raised.
    rig.mostDrawCalls = rig.mostTriangles = rig.framesDrawn = 0;
    rig.triangles = 0;
    for (auto _ : state) {
        fight.Step();
        state.SetIterationTime(rig.meter.TakeSeconds());
    }
    state.counters["MB"] = ResidentMegabytes();
    state.counters["all_threads_ms"] = rig.meter.meanAllThreadsMs();
    state.counters["draw_calls"] = rig.mostDrawCalls;
    // An average over the timed frames: 3,600,000 triangles in 1,800 frames give 2,000.
    state.counters["triangles"] = rig.triangles / rig.framesDrawn;
    state.counters["most_triangles"] = rig.mostTriangles;
    state.counters["worst_ms"] = rig.meter.worstFrameMs();
}
BENCHMARK(Field)->Name("window/field")->Iterations(1800)->UseManualTime();

void Warps(benchmark::State& state) {
    Rig& rig = RigInWindow();
    MeasureWarps(state, rig);
    state.counters["draw_calls"] = rig.mostDrawCalls;
}
BENCHMARK(Warps)->Name("window/warps")->Iterations(kTourWarps)->UseManualTime();

}  // namespace
}  // namespace gf::bench
