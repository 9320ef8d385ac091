/*
 * Sorts the squares of a layer by the colour band that fills them, then joins them into
 * rectangles. The constructor gives each square one band, or marks it as crossed when its corners
 * span several. Cut grows a patch from each square not yet taken, first to the right and then
 * upward, and checks crossed patches against the true depths.
 */
#include "field/map/scenery/ContourGrid.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr float kTexel = 1.f / ContourGrid::kRampTexels;
/// How far a patch may stray from the true depth: about a quarter of a pixel on the screen.
constexpr float kTolerance = kTexel / 4;
/// Rounding and filtering smear the start of a band this far.
constexpr float kSmear = kTexel;

int IndexOf(int x, int y) { return y * ContourGrid::kSquares + x; }

template <class Test>
bool AllSquares(Cell low, Cell high, Test test) {
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            if (!test(IndexOf(x, y))) return false;
        }
    }
    return true;
}

}  // namespace

ContourGrid::ContourGrid(const std::map<float, Color>& bands, const Depths& depths) : depths_(depths) {
    std::vector<float> starts;
    size_t lastSeeThrough = kClear;
    for (const auto& [start, color] : bands) {
        starts.push_back(start);
        if (color.a < 1) lastSeeThrough = starts.size();
    }
    // Counts the bands that start below the depth, so with starts 0.3 and 0.6 a depth of 0.5 gives
    // band 1, and one of 0.2 gives 0, which is kClear.
    const auto bandAt = [&](float depth) { return std::ranges::count_if(starts, [=](float s) { return s < depth; }); };

    for (int y = 0; y < kSquares; ++y) {
        for (int x = 0; x < kSquares; ++x) {
            const auto [least, most] =
                std::minmax({depths[x][y], depths[x + 1][y], depths[x + 1][y + 1], depths[x][y + 1]});
            const int first = bandAt(least - kSmear), last = bandAt(most + kSmear);
            bands_[IndexOf(x, y)] = first == last ? first : kCrossed;
            // Even the shallowest corner must lie past the last band with any transparency. A
            // crossed square can pass too, when all the bands in it are opaque.
            opaque_[IndexOf(x, y)] = std::cmp_greater(first, lastSeeThrough);
        }
    }
}

std::vector<ContourGrid::Patch> ContourGrid::Cut(const Squares& hidden) const {
    std::vector<Patch> patches;
    Squares taken;
    for (int start = 0; start < kSquares * kSquares; ++start) {
        const int band = bands_[start];
        if (band == kClear || taken[start] || hidden[start]) continue;

        const Cell low(start % kSquares, start / kSquares);
        Cell high = low + 1;
        // A hidden square fits into any patch, whatever its band and even if taken, because what
        // is drawn over it covers it.
        const auto joins = [&](int square) { return hidden[square] || (!taken[square] && bands_[square] == band); };
        for (const Cell& step : {Cell(1, 0), Cell(0, 1)}) {
            for (Cell next = high + step; std::max(next.x, next.y) <= kSquares; next += step) {
                // The lower corner of the column or row being added; `next` is its upper one. Only
                // these squares need testing, as the rest of the patch has passed.
                const Cell firstNew = step.x ? Cell(high.x, low.y) : Cell(low.x, high.y);
                if (!AllSquares(firstNew, next, joins)) break;
                if (band == kCrossed && !FollowsTheDepths(PatchOver(low, next))) break;
                high = next;
            }
        }
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) taken.set(IndexOf(x, y));
        }

        Patch& patch = patches.emplace_back(PatchOver(low, high));
        // Within one band the colour is the same at any depth, so one corner's depth serves for
        // all four.
        if (band != kCrossed) patch.depths.fill(depths_[low.x][low.y]);
    }
    return patches;
}

ContourGrid::Patch ContourGrid::PatchOver(Cell low, Cell high) const {
    return {
        low, high, {depths_[low.x][low.y], depths_[high.x][low.y], depths_[high.x][high.y], depths_[low.x][high.y]}};
}

bool ContourGrid::FollowsTheDepths(const Patch& patch) const {
    const auto [a, b, c, d] = patch.depths;
    for (int y = patch.low.y; y <= patch.high.y; ++y) {
        for (int x = patch.low.x; x <= patch.high.x; ++x) {
            // A quad is drawn as two flat triangles that meet from its first corner to its third.
            const Vec2 at = Vec2(Cell(x, y) - patch.low) / Vec2(patch.high - patch.low);
            // With corners 0, 0.4, 1 and 0, the point (0.5, 0.25) lies in the lower right triangle
            // and gets 0 + 0.4 * 0.5 + 0.6 * 0.25 = 0.35.
            const float drawn = at.x > at.y ? a + (b - a) * at.x + (c - b) * at.y : a + (c - d) * at.x + (d - a) * at.y;
            if (std::abs(drawn - depths_[x][y]) > kTolerance) return false;
        }
    }
    return true;
}

}  // namespace gf
