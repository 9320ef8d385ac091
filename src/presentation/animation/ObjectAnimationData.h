#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Curve.h"

namespace gf {

/// One property's tween.
template <class T>
struct AnimationChannel {
    T to{};
    float time = 0, delay = 0;
    Curve curve;

    FIELDS(to, time, delay, curve)
};

/// One step of a key: the channels that are set run side by side. Of the three kinds of movement only the first counts.
struct ObjectAnimationData {
    template <class T>
    using Channel = std::optional<AnimationChannel<T>>;

    Channel<Vec3> scale;
    Channel<float> fade, fill;
    Channel<Color> imgColor;
    /// Degrees added about its own axes.
    Channel<Vec3> rotate;
    Channel<Vec2> sizeDelta;
    /// From where it stands when the entry starts.
    Channel<Vec3> translate;
    Channel<Vec3> localPosition;
    Channel<Vec2> anchoredPosition;
    /// Its preferred width and height.
    Channel<Vec2> layoutElement;

    FIELDS(scale, fade, fill, imgColor, rotate, sizeDelta, translate, localPosition, anchoredPosition, layoutElement)
};

struct ObjectAnimationDataGroup {
    std::string key;
    /// Played one after another.
    std::vector<ObjectAnimationData> aniData;
};

/// Templates write a map from each key to its entry, or to a list of them. An entry's `time`, `delay` and `curve` hold
/// for all its channels; a channel is its goal, or a map with `to` and whichever of those three differ.
template <>
struct Codec<std::vector<ObjectAnimationDataGroup>> {
    static void Read(std::vector<ObjectAnimationDataGroup>& groups, const Value& value, const ReadContext& context);
};

}  // namespace gf
