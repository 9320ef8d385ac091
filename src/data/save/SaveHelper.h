#pragma once

#include <cstdint>

namespace gf {

/// Time windows that open at a saved tick, measured on the trusted clock.
struct SaveHelper {
    /// Whether at most `secLimit` seconds have passed. False while the clock is not trusted.
    static bool BaseCal(int64_t effTick, int secLimit);
    /// The whole seconds that remain. 0 while the clock is not trusted.
    static int TimeLeft(int64_t effTick, int secLimit);
};

}  // namespace gf
