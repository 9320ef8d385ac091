#pragma once

#include <optional>
#include <vector>

#include "engine/base/Fields.h"

namespace gf {

ENUM(Ease, linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutSine, inBack, outBack, outElastic, outBounce);

/// A value over time, which holds still before its start and after its end. Templates write one as an ease
/// (`outBack`), an ease between two values (`{from: 0.5, to: 1, ease: outBack}`) or keys (`[[0, 0], [0.7, 1.1], [1,
/// 1]]`).
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// Without one the curve passes smoothly through the key, and never swings past its neighbours.
        std::optional<float> slope;
    };

    /// Over the times 0 to 1.
    Curve(Ease ease = Ease::linear, float from = 0, float to = 1) : ease_(ease), from_(from), to_(to) {}
    /// In order of time.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(size_t index) const;

    Ease ease_ = Ease::linear;
    float from_ = 0, to_ = 1;
    std::vector<Key> keys_;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Value& value, const ReadContext& context);
};

}  // namespace gf
