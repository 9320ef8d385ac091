#pragma once

#include <benchmark/benchmark.h>

namespace gf::bench {

class Rig;

constexpr int kTourWarps = 200;

/// Warps round and round the full-size fields of every region, one warp an iteration. Reports the dearest warp, and
/// the memory after the second round and at the end.
void MeasureWarps(benchmark::State& state, Rig& rig);

}  // namespace gf::bench
