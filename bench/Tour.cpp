/*
 * Warps through a fixed list of fields, over and over, and times each warp with the rig's meter.
 * It takes the process's memory at two points, so that growth over the rounds shows up as the gap
 * between them.
 */
#include "Tour.h"

#include "Rig.h"

namespace gf::bench {
namespace {

constexpr MAPENUM kFields[] = {MAPENUM::PUD_FLD_008, MAPENUM::COF_FLD_005, MAPENUM::JEL_FLD_044, MAPENUM::MAR_FLD_035,
                               MAPENUM::CAR_FLD_023, MAPENUM::DRA_FLD_053, MAPENUM::PUD_FLD_020, MAPENUM::COF_FLD_017,
                               MAPENUM::MAR_FLD_059, MAPENUM::CAR_FLD_050};

}  // namespace

void MeasureWarps(benchmark::State& state, Rig& rig) {
    // Clears the time and the frames of whatever ran before, which would otherwise count toward
    // the first warp.
    rig.meter = {};
    size_t warps = 0;
    double dearest = 0;
    for (auto _ : state) {
        rig.Warp(kFields[warps % std::size(kFields)]);
        const double seconds = rig.meter.TakeSeconds();
        state.SetIterationTime(seconds);
        dearest = std::max(dearest, seconds);
        // Ten fields make this the 20th warp. By then every field has been loaded twice, so what
        // is loaded once and kept does not pass for growth.
        if (++warps == 2 * std::size(kFields)) state.counters["early_MB"] = ResidentMegabytes();
    }
    state.counters["last_MB"] = ResidentMegabytes();
    state.counters["dearest_ms"] = dearest * 1000;
    // Divided by the number of iterations, so it reads as frames per warp.
    state.counters["frames"] = benchmark::Counter(rig.meter.frames(), benchmark::Counter::kAvgIterations);
}

}  // namespace gf::bench
