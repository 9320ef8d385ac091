/*
 * Runs the chosen benchmarks and turns an exception from any of them into a message and exit
 * status 1.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Rig.h"

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    // Set before Initialize, so that a filter on the command line replaces it. The leading minus
    // leaves out the names that match.
    benchmark::SetBenchmarkFilter("-window");  // Those need a display, and a process to themselves.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    int status = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        status = 1;
    }
    // Ends the game here, after a failure too, while static objects such as its window still
    // exist.
    gf::bench::Rig::Stop();
    return status;
}
