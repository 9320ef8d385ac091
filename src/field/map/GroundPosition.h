#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace gf {

/// A column and a row of the map. The world point (x, y) is the middle of the cell (x, y).
using Cell = glm::ivec2;

/// A world point belongs to the cell that its coordinates truncate to.
inline Cell CellAt(Vec2 point) { return {ToInt(point.x), ToInt(point.y)}; }

/// The cell that a walker stands on or heads for.
struct GroundPosition {
    GroundPosition() = default;
    GroundPosition(int xx, int yy) : x(xx), y(yy), isNull(true) {}
    explicit GroundPosition(Cell cell) : GroundPosition(cell.x, cell.y) {}

    Cell posi() const { return {x, y}; }
    bool operator==(const GroundPosition& other) const { return posi() == other.posi(); }

    int x = 0, y = 0;
    /// Despite its name, true once it has been given a cell.
    bool isNull = false;
};

/// From 0 up to 1, and always the same for one cell and salt: for scenery that must not change between visits.
constexpr float CellChance(Cell cell, uint32_t salt) {
    uint32_t bits = static_cast<uint32_t>(cell.x) * 0x9e3779b1u + static_cast<uint32_t>(cell.y) * 0x85ebca77u;
    bits += salt * 0xc2b2ae3du;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

}  // namespace gf
