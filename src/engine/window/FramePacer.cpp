#include "engine/window/FramePacer.h"

#include <thread>

#include "engine/object/Clock.h"

namespace gf {

double FramePacer::WaitForNextFrame() {
    using namespace std::chrono;
    // A late frame is not made up for by hurrying the next ones.
    due_ = std::max(due_ + nanoseconds(seconds(1)) / Clock::TargetFrameRate(), steady_clock::now());
    std::this_thread::sleep_until(due_);
    const auto now = steady_clock::now();
    return duration<double>(now - std::exchange(last_, now)).count();
}

}  // namespace gf
