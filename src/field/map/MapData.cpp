/*
 * Holds the working copy of the current map's grid and answers what is blocked, where something
 * can be placed and which cells a path should avoid. Install must come first, since Survey derives
 * the minimap, the path grid and the warp list from what it sets. IsBlock and GetEmptyBlock read
 * the live grid, so cells that are blocked later count for them at once.
 */
#include "field/map/MapData.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "field/map/WarpPoint.h"

namespace gf {
namespace {

constexpr float kNpcClearance = 3;
constexpr int kMinimapPixelsPerCell = 4;
constexpr Color kMinimapWall = kWhite.WithAlpha(0.5f), kMinimapFloor = kBlack.WithAlpha(0.5f);
constexpr Color kMinimapWarp{1, 1, 0, 1};

}  // namespace

void MapData::Install(Ref<Map> map) {
    // Copied, so blocking cells for obstacles leaves the map's own stored grid unchanged.
    mapdatablock = map->mapSerializeData;
    Define::MAPSIZE = map->mapSize;
    mapdatablock.InitSpawnPoint();
    CurrentMap = map;
    _IsInTown.reset();
    _IsInnerTown.reset();
}

void MapData::Survey() {
    CurrentMapSprite = Sprite::FromBitmap(DrawMinimap(), Vec2(0));
    const int size = Define::MAPSIZE;
    currentAStarMapData.assign(size, std::vector<int>(size));
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) currentAStarMapData[x][y] = IsBlock(x, y);
    }
    warps_ = CurrentMap->object().GetAllInChildren<WarpPoint>();
}

std::vector<std::vector<int>> MapData::PathGridClearOfWarps(Cell from, Cell to) const {
    std::vector<std::vector<int>> grid = currentAStarMapData;
    for (const Ref<WarpPoint>& warp : warps_) {
        if (!warp || !warp->warpAble) continue;
        const Vec2 mouth = warp->object().position();
        const auto sets = [mouth](Cell cell) { return Distance(mouth, Vec2(cell)) <= WarpPoint::kReach; };
        // A warp that reaches either end stays open; otherwise a walk to that very warp would find
        // its goal blocked.
        if (sets(from) || sets(to)) continue;
        const Cell centre = CellAt(mouth);
        // The extra cell makes up for truncation: with a reach of 1.5, a mouth at x 5.9 has centre
        // 5 yet covers x up to 7.4, so cell 7 must be tested.
        const int reach = static_cast<int>(WarpPoint::kReach) + 1;
        for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
            for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
                if (!IsOutOfMap(x, y) && sets({x, y})) grid[x][y] = 1;
            }
        }
    }
    return grid;
}

Bitmap MapData::DrawMinimap() const {
    const int side = Define::MAPSIZE * kMinimapPixelsPerCell;
    Bitmap picture(side, side);
    const auto paint = [&](int x, int y, Color color) {
        if (IsOutOfMap(x, y)) return;
        const Pixel pixel = Pixel::From(color);
        // Bitmap rows run downward while y runs up: on a map of 50 cells the side is 200, and y 0
        // fills rows 199 to 196.
        for (int row = y * kMinimapPixelsPerCell; row < (y + 1) * kMinimapPixelsPerCell; ++row)
            std::fill_n(&picture.At(x * kMinimapPixelsPerCell, side - 1 - row), kMinimapPixelsPerCell, pixel);
    };
    for (int x = 0; x < Define::MAPSIZE; ++x) {
        for (int y = 0; y < Define::MAPSIZE; ++y) paint(x, y, IsBlock(x, y) ? kMinimapWall : kMinimapFloor);
    }
    for (const Ref<WarpPoint>& warp : CurrentMap->object().GetAllInChildren<WarpPoint>()) {
        if (!warp->warpAble) continue;
        const Vec3 place = warp->object().position();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) paint(ToInt(place.x) + dx, ToInt(place.y) + dy, kMinimapWarp);
        }
    }
    return picture;
}

bool MapData::IsOutOfMap(int x, int y) const { return x < 0 || y < 0 || x >= Define::MAPSIZE || y >= Define::MAPSIZE; }

bool MapData::IsBlock(int x, int y) const {
    // After a soft restart MAPSIZE is still the last map's, but there is no grid.
    return IsOutOfMap(x, y) || mapdatablock.Rows.empty() || mapdatablock(x, y) == IntGrid::kBlocked;
}

bool MapData::Is3x3Block(int x, int y, int plusArea) const {
    // A plusArea of 0 tests the cell alone and 1 tests nine cells. Cells off the map count as
    // blocked, so an area that crosses the edge does too.
    for (int column = x - plusArea; column <= x + plusArea; ++column) {
        for (int row = y - plusArea; row <= y + plusArea; ++row) {
            if (IsBlock(column, row)) return true;
        }
    }
    return false;
}

std::optional<MapData::EmptyBlockPosi> MapData::GetEmptyBlock(std::optional<CellRange> xRange,
                                                              std::optional<CellRange> yRange, int plusAreaC,
                                                              bool checkNearAnyNpc) const {
    const CellRange whole{0, Define::MAPSIZE}, columns = xRange.value_or(whole), rows = yRange.value_or(whole);
    // Every chasing monster asks for the nine cells around its prey in every frame: the list keeps its memory.
    thread_local std::vector<EmptyBlockPosi> candidates;
    candidates.clear();
    for (int x = columns.from; x < columns.to; ++x) {
        for (int y = rows.from; y < rows.to; ++y) {
            // A negative plusAreaC would test no cells and let blocked ones through, hence the
            // floor of 0.
            if (Is3x3Block(x, y, std::max(plusAreaC, 0))) continue;
            if (!checkNearAnyNpc || !CurrentMap->IsNearNpcOrWarp({x, y}, kNpcClearance)) candidates.emplace_back(x, y);
        }
    }
    if (candidates.empty()) return std::nullopt;
    return ExClass::Random(candidates);
}

Cell MapData::FreeCellAround(Cell centre, int reach) const {
    // The end is exclusive: a reach of 1 around 5 gives 4 to 7, so cells 4, 5 and 6. With none
    // free, the centre is returned even if it is blocked.
    const auto around = [reach](int middle) { return CellRange{middle - reach, middle + reach + 1}; };
    return GetEmptyBlock(around(centre.x), around(centre.y)).value_or(centre);
}

Vec2 MapData::GetSpawnPoint(int spawnNum) const {
    const std::vector<Vec2>& cells = mapdatablock.GetSpawnPoint(spawnNum);
    // A slot without cells falls back to a random free cell anywhere on the map, then to (0, 0).
    return cells.empty() ? Vec2(GetEmptyBlock().value_or(Cell(0))) : ExClass::Random(cells);
}

bool MapData::IsInTown() {
    // The answer is kept until Install resets it; without a map nothing is stored, so the next
    // call asks again.
    if (!_IsInTown && CurrentMap) _IsInTown = ExClass::IsInTownOrInnerTown(CurrentMap->currentMap);
    return _IsInTown.value_or(false);
}

bool MapData::IsInnerTown() {
    if (!_IsInnerTown && CurrentMap) _IsInnerTown = ExClass::IsInnerTown(CurrentMap->currentMap);
    return _IsInnerTown.value_or(false);
}

}  // namespace gf
