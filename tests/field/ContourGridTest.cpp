/*
 * Checks how a grid of depths is cut into patches for drawing. GridOf builds a grid from a depth
 * function, Cut yields the patches, and Drawn spreads them back over single squares, so that shape
 * and overlap can be compared with the function.
 */
#include "field/map/scenery/ContourGrid.h"

#include <gmock/gmock.h>

namespace gf {
namespace {

constexpr int kSquares = ContourGrid::kSquares;

// Depths belong to corners, hence one more than there are squares each way. The band from 0.25 is
// half transparent; the one from 0.65 is solid.
ContourGrid GridOf(const std::function<float(Vec2)>& depthAt) {
    ContourGrid::Depths depths;
    for (int x = 0; x <= kSquares; ++x) {
        for (int y = 0; y <= kSquares; ++y) depths[x][y] = Clamp01(depthAt(Vec2(x, y)));
    }
    return {{{0.25f, kBlack.WithAlpha(0.5f)}, {0.65f, kWhite}}, depths};
}

/// The depth that each square is drawn with at its middle, for each time that it is drawn.
std::map<std::pair<int, int>, std::vector<float>> Drawn(const std::vector<ContourGrid::Patch>& patches) {
    std::map<std::pair<int, int>, std::vector<float>> drawn;
    for (const auto& [low, high, depths] : patches) {
        for (int x = low.x; x < high.x; ++x) {
            for (int y = low.y; y < high.y; ++y) {
                // The square's middle as a fraction of the patch: in a patch from 7 to 12, square
                // 7 lies at 0.1.
                const Vec2 at = (Vec2(Cell(x, y) - low) + 0.5f) / Vec2(high - low);
                // The corners run round the patch, so depths[3] lies above depths[0] and depths[2]
                // above depths[1].
                drawn[{x, y}].push_back(Lerp(Lerp(depths[0], depths[1], at.x), Lerp(depths[3], depths[2], at.x), at.y));
            }
        }
    }
    return drawn;
}

TEST(ContourGrid, AStraightShoreTakesAQuadForEachStripAndOnlyItsSolidBandHidesWhatIsBelow) {
    const ContourGrid grid = GridOf([](Vec2 point) { return point.x / 10; });
    std::vector<std::pair<int, int>> strips;
    for (const ContourGrid::Patch& patch : grid.Cut({})) strips.emplace_back(patch.low.x, patch.high.x);
    // Depth passes 0.25 within square 2 and 0.65 within square 6, so these get strips of their
    // own. Squares 0 and 1 are too shallow to be drawn.
    EXPECT_EQ(strips, (std::vector<std::pair<int, int>>{{2, 3}, {3, 6}, {6, 7}, {7, 12}}));
    EXPECT_EQ(grid.opaque().count(), 5 * kSquares);
    // With the solid squares masked out, the strip from 7 to 12 falls away.
    EXPECT_EQ(grid.Cut(grid.opaque()).size(), 3);
}

TEST(ContourGrid, ARoundIslandKeepsItsShapeWithNoSquareDrawnTwice) {
    const auto depthAt = [](Vec2 point) { return 1.3f - Distance(point, Vec2(5, 7)) / 5; };
    const auto bandOf = [](float depth) { return (depth > 0.25f) + (depth > 0.65f); };
    // Not const, because looking up an undrawn square inserts an empty entry.
    auto drawn = Drawn(GridOf(depthAt).Cut({}));
    for (int x = 0; x < kSquares; ++x) {
        for (int y = 0; y < kSquares; ++y) {
            const std::vector<float>& depths = drawn[{x, y}];
            ASSERT_LE(depths.size(), 1) << x << "," << y;
            const float shown = depths.empty() ? 0 : depths[0], wanted = depthAt(Vec2(x, y) + 0.5f);
            // Close to a threshold, interpolation may tip a square into the neighbouring band, so
            // a depth within 0.02 also passes.
            EXPECT_TRUE(bandOf(shown) == bandOf(wanted) || std::abs(shown - wanted) < 0.02f) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace gf
