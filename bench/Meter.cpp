/*
 * Reads the processor clocks of this thread and of the whole process around each piece of work.
 * Time may run several times in a frame; EndFrame then closes the sum, and TakeSeconds hands out
 * closed frames only.
 */
#include "Meter.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <utility>

namespace gf::bench {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void Meter::Time(const std::function<void()>& work) {
    const double start = Seconds(CLOCK_THREAD_CPUTIME_ID), processStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    work();
    frame_ += Seconds(CLOCK_THREAD_CPUTIME_ID) - start;
    allThreads_ += Seconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
}

void Meter::EndFrame() {
    worstFrame_ = std::max(worstFrame_, frame_);
    // Empties the running frame as it is added, so the next one starts from zero.
    total_ += std::exchange(frame_, 0);
    ++frames_;
}

// With 5 seconds in total and 3 already taken, this returns 2 and marks all 5 as taken.
double Meter::TakeSeconds() { return total_ - std::exchange(taken_, total_); }

double ResidentMegabytes() {
    long allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages: 25,600 pages of 4,096 bytes make 100.
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace gf::bench
