#pragma once

#include <array>
#include <bitset>
#include <map>
#include <vector>

#include "field/map/GroundPosition.h"

namespace gf {

/// One terrain layer's depths at the corners of a grid of squares. It is cut into as few quads as will do, since the
/// ground is most of what a field draws.
class ContourGrid {
public:
    static constexpr int kSquares = 12;
    /// A texel is then about a pixel wide at a shore, so the filtering between two bands smooths the line.
    static constexpr int kRampTexels = 48;

    using Depths = std::array<std::array<float, kSquares + 1>, kSquares + 1>;
    /// Row by row, from the bottom.
    using Squares = std::bitset<kSquares * kSquares>;

    /// The squares from `low` up to but without `high`.
    struct Patch {
        Cell low, high;
        /// At its corners, anticlockwise from the bottom left.
        std::array<float, 4> depths;
    };

    /// The depths are by [x][y].
    ContourGrid(const std::map<float, Color>& bands, const Depths& depths);

    /// The squares through which nothing shows.
    const Squares& opaque() const { return opaque_; }
    /// Draws each square once, except that the clear ones are left out, and the `hidden` ones may be.
    std::vector<Patch> Cut(const Squares& hidden) const;

private:
    static constexpr int kClear = 0, kCrossed = -1;

    Patch PatchOver(Cell low, Cell high) const;
    bool FollowsTheDepths(const Patch& patch) const;

    Depths depths_;
    /// For each square, the band that fills it, counted from 1, or else kClear or kCrossed.
    std::array<int, kSquares * kSquares> bands_{};
    Squares opaque_;
};

}  // namespace gf
