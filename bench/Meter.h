#pragma once

#include <functional>

namespace gf::bench {

/// Adds up the processor time that this thread spends on frames. Other programs' load hardly changes that. It also
/// counts the time of all the process's threads over the same spans, which takes in what a software rasteriser's
/// threads do for a frame before it is shown.
class Meter {
public:
    /// Counts the work toward the frame under way.
    void Time(const std::function<void()>& work);
    void EndFrame();

    /// The seconds counted since the last call.
    double TakeSeconds();
    int frames() const { return frames_; }
    double worstFrameMs() const { return worstFrame_ * 1000; }
    double meanFrameMs() const { return total_ * 1000 / frames_; }
    double meanAllThreadsMs() const { return allThreads_ * 1000 / frames_; }

private:
    double total_ = 0, taken_ = 0, frame_ = 0, worstFrame_ = 0, allThreads_ = 0;
    int frames_ = 0;
};

/// The memory of this process that is in RAM.
double ResidentMegabytes();

}  // namespace gf::bench
