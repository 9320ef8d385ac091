#pragma once

#include <chrono>

namespace gf {

/// Holds the target frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the real seconds since the last one.
    double WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now(), due_ = last_;
};

}  // namespace gf
