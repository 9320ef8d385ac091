/*
 * Turns a time into a value in one of two ways. Without keys, an ease bends the way between two
 * end values; with keys, a cubic joins each neighbouring pair, using given slopes or ones worked
 * out from the neighbours. Read picks the form from the template value's shape.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr float kBackSwing = 1.70158f;

/// One fall and three ever smaller hops.
float Bounce(float t) {
    // In units of x, neighbouring arcs meet at exactly 1: at x = 2, the second gives 0.25 + 0.75.
    // Halfway through, x is 1.375 and the result 0.765625.
    constexpr struct {
        float end, peak, height;
    } kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const auto& arc : kArcs) {
        if (x < arc.end) return (x - arc.peak) * (x - arc.peak) + arc.height;
    }
    return 1;
}

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::inQuad: return t * t;
        case Ease::outQuad: return 1 - left * left;
        case Ease::inOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::inCubic: return t * t * t;
        case Ease::outCubic: return 1 - left * left * left;
        case Ease::inOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::inBack: return t * t * (t - kBackSwing * left);
        case Ease::outBack: return 1 - Eased(Ease::inBack, left);
        case Ease::outElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
        case Ease::outBounce: return Bounce(t);
    }
    return t;
}

struct EasedRange {
    Ease ease = Ease::linear;
    float from = 0, to = 1;
    FIELDS(ease, from, to)
};

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return time <= 0 ? from_ : time >= 1 ? to_ : LerpUnclamped(from_, to_, Eased(ease_, time));

    // The first key later than `time`, so a time exactly on a key starts the stretch after it, and
    // `span` is above 0.
    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;
    const Key &a = keys_[next - 1], &b = keys_[next];
    const float span = b.time - a.time, t = (time - a.time) / span, left = 1 - t;
    // The first term has zero slope at both ends, and the second adds the keys' slopes without
    // moving the ends. Keys [0, 0] and [1, 1] both get slope 1, so 0.25 gives 0.15625 + 0.09375 =
    // 0.25, a straight line.
    return LerpUnclamped(a.value, b.value, t * t * (3 - 2 * t)) +
           span * t * left * (SlopeAt(next - 1) * left - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t index) const {
    if (keys_[index].slope) return *keys_[index].slope;
    const auto rise = [this](size_t i) {
        // Divides by the gap between two keys, which is why times must rise strictly.
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    if (index == 0) return rise(0);
    if (index + 1 == keys_.size()) return rise(index - 1);
    const float before = rise(index - 1), after = rise(index);
    // The harmonic mean stays near the gentler side: rises of 1 and 3 give 1.5. At a peak, a dip
    // or beside a flat stretch the slope is 0, which also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Codec<Curve>::Read(Curve& curve, const Value& value, const ReadContext& context) {
    if (value.IsMap()) {
        const auto range = FromValue<EasedRange>(value, context);
        curve = Curve(range.ease, range.from, range.to);
    } else if (value.IsList()) {
        std::vector<Curve::Key> keys;
        for (const Value& item : value.items()) {
            const auto numbers = FromValue<std::vector<float>>(item);
            if (numbers.size() != 2 && numbers.size() != 3) item.Fail("a key is [time, value] or [time, value, slope]");
            if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("the keys' times must rise");
            keys.push_back({numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt});
        }
        curve = Curve(std::move(keys));
    } else {
        curve = FromValue<Ease>(value);
    }
}

}  // namespace gf
