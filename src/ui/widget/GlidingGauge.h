#pragma once

#include "engine/object/Object.h"

namespace gf {

class Image;

/// A bar that glides to each new value. It begins full.
struct GlidingGauge {
    /// False when it shows these values already. The glide runs on `host`.
    bool CalGauge(Component& host, int newVal, int newMaxval);
    /// The next values count as new.
    void Forget() { val = maxval = -1; }
    float Ratio() const { return maxval == 0 ? 0 : static_cast<float>(val) / static_cast<float>(maxval); }

    Ref<Image> bar;
    int val = -1, maxval = -1;
    RoutineHandle co;
};

}  // namespace gf
