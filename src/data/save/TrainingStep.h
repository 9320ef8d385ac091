#pragma once

namespace gf {

// The two ends of the saved `trainingStep`. The steps between are not in numerical order.
inline constexpr int kTutorialNotOffered = -2;
inline constexpr int kTutorialDone = 13;

}  // namespace gf
