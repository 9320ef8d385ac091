#pragma once

#include "engine/base/Fields.h"

namespace gf {

ENUM(Align, topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight);

/// From (0, 0), bottom left, to (1, 1).
inline Vec2 FractionOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// Room on the four sides. Templates write one number, [sides, top and bottom] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float room) { return {room, room, room, room}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Within(const Rect& r) const {
        return {r.x + left, r.y + bottom, r.width - left - right, r.height - top - bottom};
    }
};

template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Value& value, const ReadContext&) {
        const auto n = value.IsList() ? FromValue<std::vector<float>>(value) : std::vector(2, value.AsFloat());
        if (n.size() != 2 && n.size() != 4) value.Fail("expected one, two or four numbers");
        insets = {n[0], n[1], n[2 % n.size()], n[3 % n.size()]};
    }
};

}  // namespace gf
