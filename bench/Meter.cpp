#include "Meter.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <utility>

namespace gf::bench {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void Meter::Time(const std::function<void()>& work) {
    const double start = ThreadSeconds();
    work();
    frame_ += ThreadSeconds() - start;
}

void Meter::EndFrame() {
    worstFrame_ = std::max(worstFrame_, frame_);
    total_ += std::exchange(frame_, 0);
    ++frames_;
}

double Meter::TakeSeconds() { return total_ - std::exchange(taken_, total_); }

double ResidentMegabytes() {
    long allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace gf::bench
