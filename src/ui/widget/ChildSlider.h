#pragma once

#include "core/loop/CorutineManager.h"

namespace gf {

/// Shows its children one after another, with cross-fades. Each needs a canvas group.
class ChildSlider : public Updated<> {
public:
    void UpdateMe() override;

    float swapTime = 3;

    FIELDS(swapTime)

private:
    float nextUpdate = 0;
    int lastIndex = -1;
};

}  // namespace gf
