#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Object.h"

namespace gf {

/// A rectangle by which its object can be picked.
class Collider : public Component {
public:
    /// The objects with a collider at that world point, the one whose middle is nearest first. With a tag, only those
    /// that bear it.
    static std::vector<Ref<Object>> PickAll(Vec2 worldPoint, std::string_view tag = "");
    static Ref<Object> Pick(Vec2 worldPoint, std::string_view tag = "");

    Rect WorldBounds() const;

    Vec2 size{1};
    Vec2 offset{0};

    FIELDS(size, offset)
};

}  // namespace gf
