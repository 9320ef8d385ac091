/*
 * Measures whole frames of a running fight at several loads, and warps between fields. Each fight
 * benchmark builds a Fight on the process's one Rig, adds to it as needed and hands it to
 * MeasureFrames, which warms it up before the timed loop. The time reported is what the rig's
 * meter has counted, not the wall clock, which is why the registrations ask for manual time.
 */
#include <benchmark/benchmark.h>

#include <map>

#include "Fight.h"
#include "Rig.h"
#include "Tour.h"
#include "combat/drop/ItemParameter.h"
#include "combat/drop/trap/DropTrapBase.h"
#include "combat/monster/Monster.h"
#include "field/actor/SubPlayer.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"
#include "presentation/overhead/DamageDisplayUi.h"

namespace gf::bench {
namespace {

constexpr int kFramesPerMinute = 3600;

template <class T>
double CountActive() {
    return static_cast<double>(Object::FindComponents<T>().size());
}

void MeasureFrames(benchmark::State& state, Fight& fight) {
    Rig& rig = Rig::Get();
    fight.WarmUp();
    for (auto _ : state) {
        fight.Step();
        // WarmUp has just cleared the meter, so the first iteration is not charged for the warp or
        // the warm-up.
        state.SetIterationTime(rig.meter.TakeSeconds());
    }
    state.counters["worst_ms"] = rig.meter.worstFrameMs();
    state.counters["quads"] = rig.QuadCount();
    state.counters["awake"] = CountActive<Monster>();
}

void Field(benchmark::State& state) {
    Fight fight(Rig::Get(), 20);
    MeasureFrames(state, fight);
}
BENCHMARK(Field)->Name("field")->Iterations(2 * kFramesPerMinute)->UseManualTime();

void Crowd(benchmark::State& state) {
    Fight fight(Rig::Get(), 130);
    fight.GatherMonsters();
    fight.GrowParty(32);
    // Set after GatherMonsters, since the damage numbers need its monsters to appear on, and
    // before MeasureFrames, whose warm-up fills the field up to these counts.
    fight.clutter = {.drops = 500, .traps = 100, .effects = 500, .numbers = 600};
    MeasureFrames(state, fight);
    state.counters["party"] = 1 + CountActive<SubPlayer>();
    state.counters["drops"] = CountActive<ItemParameter>();
    state.counters["traps"] = CountActive<DropTrapBase>();
    state.counters["effects"] = CountActive<ParticleSystemAutoDestroy>();
    state.counters["numbers"] = CountActive<DamageDisplayUi>();
}
BENCHMARK(Crowd)->Name("crowd")->Iterations(kFramesPerMinute / 2)->UseManualTime();

/// Each run has four times the monsters of the one before; "growth" is how many times its frame costs.
void Scaling(benchmark::State& state) {
    // Outlives the single run, so that 128 can be compared with 32, and 512 with 128.
    static std::map<int64_t, double> frameWith;
    Fight fight(Rig::Get(), static_cast<int>(state.range()));
    fight.GatherMonsters();
    MeasureFrames(state, fight);
    const double frame = frameWith[state.range()] = Rig::Get().meter.meanFrameMs();
    // The run with 32 finds no entry for 8 and reports no growth. If a frame takes 2 ms with 32
    // monsters and 6 ms with 128, the second run reports 3.
    if (frameWith.contains(state.range() / 4)) state.counters["growth"] = frame / frameWith[state.range() / 4];
}
BENCHMARK(Scaling)->Name("scaling")->Arg(32)->Arg(128)->Arg(512)->Iterations(kFramesPerMinute / 2)->UseManualTime();

void MapLoad(benchmark::State& state) { MeasureWarps(state, Rig::Get()); }
BENCHMARK(MapLoad)->Name("map_load")->Iterations(kTourWarps)->UseManualTime();

}  // namespace
}  // namespace gf::bench
