#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Bobs a marker down and up.
class MovingPointer : public Component {
    static constexpr int kFramesEachWay = 10;
    static constexpr float kUnitsPerFrame = 0.02f;

    void OnUpdate() override {
        count += step;
        object().Translate({0, -kUnitsPerFrame * static_cast<float>(step), 0});
        if (count == 0 || count == kFramesEachWay) step = -step;
    }

    /// 1 on the way down, -1 on the way up.
    int step = 1;
    int count = 0;
};

}  // namespace gf
