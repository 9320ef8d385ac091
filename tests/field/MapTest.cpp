/*
 * Checks the map's cell queries, minimap, ambient sound and path finding on tiny maps written as
 * text. Install spawns such a map and makes it the current one in the shared MapData, replacing
 * the one before. Random queries are drawn many times and compared as sets, while Walk feeds a
 * DirectionHelper its own steps to see the route it takes.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "field/map/DirectionHelper.h"
#include "field/map/FindShortestPathAStar.h"
#include "field/map/MapData.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using testing::ElementsAre;

class MapTest : public WorldTest {
protected:
    /// `columns` holds a text for each x.
    static MapData& Install(const std::vector<std::string>& columns, const std::string& more = "") {
        // The text's index is y, and the number of columns serves as the size both ways, so maps
        // are square.
        const Ref<Object> object = Spawn(fmt::format("Map: {{mapSize: {}, mapSerializeData: ['{}']}}\n{}",
                                                     columns.size(), fmt::join(columns, "', '"), more));
        MapData::Instance()->Install(object->Get<Map>());
        MapData::Instance()->Survey();
        return *MapData::Instance();
    }

    /// Every cell that many draws give.
    static std::set<std::pair<int, int>> Drawn(const std::function<std::optional<Cell>()>& draw) {
        // The set sorts by x and then y, which lets the tests list the expected cells in a fixed
        // order. Draws that find nothing are left out.
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < 400; ++i) {
            if (const std::optional<Cell> cell = draw()) cells.emplace(cell->x, cell->y);
        }
        return cells;
    }

    static std::vector<Cell> Walk(DirectionHelper& helper, Cell from, Cell to, size_t steps) {
        std::vector<Cell> log;
        while (log.size() < steps && from != to) {
            // Moves `from` on to the next cell. The helper keeps its path between calls, so a
            // second walk with it continues from the first.
            helper.GetNextMovingBlockAStar(from, {from.x, from.y}, {to.x, to.y}, log);
            log.push_back(from);
        }
        return log;
    }
};

TEST_F(MapTest, RandomCellsKeepToTheirRangeAndAwayFromWallsAndWarps) {
    const MapData& map = Install({"#...", "....", "....", ".5.."}, "ObjectPart:\nchildren: {warp: {children: {a: }}}");
    // Tells the map where the warp is, which the query that keeps away from warps relies on.
    map.CurrentMap->InitWarpAndNpcPosition();
    using P = std::pair<int, int>;

    // Upper ends are exclusive and the range is cut to the map, so x is 0 or 1. The wall takes {0,
    // 0}.
    EXPECT_THAT(Drawn([&] { return map.GetEmptyBlock(CellRange{-3, 2}, CellRange{0, 2}); }),
                ElementsAre(P{0, 1}, P{1, 0}, P{1, 1}));
    EXPECT_FALSE(map.GetEmptyBlock(CellRange{2, 2}));
    // A margin of 1 leaves the inner cells, less {1, 1}, which touches the wall diagonally.
    EXPECT_THAT(Drawn([&] { return map.GetEmptyBlock({}, {}, 1); }), ElementsAre(P{1, 2}, P{2, 1}, P{2, 2}));
    // (3, 0) lies at exactly 3 from the warp.
    EXPECT_THAT(Drawn([&] { return map.GetEmptyBlock({}, CellRange{0, 2}, 0, true); }), ElementsAre(P{3, 1}));
    // The 5 in the text marks the point for 105. Nothing marks 104, so any of the 15 cells without
    // a wall may come up.
    EXPECT_THAT(Drawn([&] { return Cell(map.GetSpawnPoint(105)); }), ElementsAre(P{3, 1}));
    EXPECT_EQ(Drawn([&] { return Cell(map.GetSpawnPoint(104)); }).size(), 15u);
}

TEST_F(MapTest, TheMinimapShowsWallsAndUsableWarpsWithYUp) {
    const MapData& map = Install({"...#", "....", "....", "...."}, R"(children:
  open: {position: [0.6, 0.4], WarpPoint: {warpAble: true}}
  shut: {position: [3, 3], WarpPoint: })");
    const Bitmap picture = map.CurrentMapSprite->texture().Decode();
    const Pixel yellow{255, 255, 0, 255};

    EXPECT_EQ(picture.At(7, 8), yellow);
    EXPECT_NE(picture.At(8, 8), yellow);
    // Picture rows run downwards, so the top left pixel shows the wall at {0, 3}.
    EXPECT_EQ(picture.At(0, 0), Pixel::From(kWhite.WithAlpha(0.5f)));
    EXPECT_EQ(picture.At(15, 0), Pixel::From(kBlack.WithAlpha(0.5f)));
}

TEST_F(MapTest, EachAmbientLoopIsAsLoudAsItsNearestSource) {
    Map map;
    map.ambData = {{AMBIENT::forest, {7, 0}}, {AMBIENT::river, {0, 12}}, {AMBIENT::forest, {3.9f, 0}}};
    // Of the two forests just the one at 3.9 counts, and the river at 12 keeps its negative value
    // instead of being raised to 0.
    EXPECT_THAT(map.AmbienceAt({0, 0}), ElementsAre(testing::Pair(AMBIENT::forest, testing::FloatNear(0.35f, 1e-5f)),
                                                    testing::Pair(AMBIENT::river, testing::FloatNear(-0.1f, 1e-5f))));
}

TEST_F(MapTest, PathsGoRoundWallsAndCutCorners) {
    const auto path = [](const std::vector<std::string>& columns, Cell to) {
        return FindShortestPathAStar::GetShortestPath(Install(columns).currentAStarMapData, {0, 0}, to);
    };
    EXPECT_THAT(path({".#.", ".#.", "#.#"}, {0, 2}),
                ElementsAre(Cell(0, 0), Cell(1, 0), Cell(2, 1), Cell(1, 2), Cell(0, 2)));
    // A diagonal step is allowed even between two walls that touch at their corners.
    EXPECT_THAT(path({".#", "#."}, {1, 1}), ElementsAre(Cell(0, 0), Cell(1, 1)));
    EXPECT_THAT(path({"..", ".."}, {0, 0}), ElementsAre(Cell(0, 0)));
    // No way through and a goal off the map both give an empty path, unlike a start that is
    // already the goal, which gives one cell.
    EXPECT_THAT(path({".#.", ".#.", ".#."}, {0, 2}), ElementsAre());
    EXPECT_THAT(path({"..", ".."}, {5, 5}), ElementsAre());
}

TEST_F(MapTest, AKeptPathIsPatchedWhenItsTargetMovesOneCell) {
    Install({".....", "####.", "####.", "#####", "#####"});
    DirectionHelper helper;
    // Stops after one step so that the helper still holds the rest of the path when the target
    // moves.
    EXPECT_THAT(Walk(helper, {0, 0}, {0, 4}, 1), ElementsAre(Cell(0, 1)));
    // Patching drops the next cell; a new search would have stepped to (0, 2).
    EXPECT_THAT(Walk(helper, {0, 1}, {1, 4}, 9), ElementsAre(Cell(0, 3), Cell(0, 4), Cell(1, 4)));
}

TEST_F(MapTest, TheGreedyStepOnlyEverComesNearer) {
    Install({"....", ".#..", "....", "...."});
    const struct {
        Cell from, to;
        std::vector<Cell> walked;
        Cell next;
    } cases[] = {
        {{2, 0}, {2, 3}, {}, {2, 1}},
        {{1, 0}, {1, 3}, {}, {2, 1}},  // Of two ways round the wall, the right comes first.
        {{1, 0}, {1, 3}, {{2, 1}}, {0, 1}},
        {{1, 0}, {1, 3}, {{2, 1}, {0, 1}}, {1, 0}},
        {{2, 2}, {2, 2}, {}, {2, 2}},
    };
    for (const auto& c : cases) {
        Cell next;
        // Cells already walked are ruled out. With {2, 1} and {0, 1} both used, no free neighbour
        // is nearer to the goal, and the result is the starting cell.
        DirectionHelper::GetNextMovingBlockNew(next, {c.from.x, c.from.y}, {c.to.x, c.to.y}, c.walked);
        EXPECT_EQ(next, c.next);
    }
}

}  // namespace
}  // namespace gf
