#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/Sprite.h"
#include "field/map/GroundPosition.h"
#include "field/map/Map.h"

namespace gf {

class WarpPoint;

/// From `from` up to but without `to`.
struct CellRange {
    int from = 0, to = 0;
};

/// The one place to ask about the cells of the current map.
class MapData : public Singleton<MapData> {
public:
    using EmptyBlockPosi = Cell;

    /// The sorting order of what stands on that row. Each row has four, and lower rows are drawn later.
    static constexpr int RowOrder(int mapSize, int y) { return (mapSize - y) * 4; }

    /// Makes it the current map and sets Define::MAPSIZE.
    void Install(Ref<Map> map);
    /// Makes the minimap and the path grid from the cells as they are now, and notes where the warps are.
    void Survey();
    /// The path grid with every cell that would set off a warp blocked, but for the warps at either end.
    std::vector<std::vector<int>> PathGridClearOfWarps(Cell from, Cell to) const;

    bool IsOutOfMap(int x, int y) const;
    bool IsBlock(int x, int y) const;
    /// Whether an obstacle may be scattered on that cell, which must be inside the map.
    bool IsCreateAble(int x, int y) const { return mapdatablock(x, y) == IntGrid::kFree; }
    /// Whether any cell within `plusArea` on both axes is blocked.
    bool Is3x3Block(int x, int y, int plusArea) const;

    /// A random cell with nothing blocked within `plusAreaC`. A missing range is the whole map.
    std::optional<EmptyBlockPosi> GetEmptyBlock(std::optional<CellRange> xRange = {},
                                                std::optional<CellRange> yRange = {}, int plusAreaC = 0,
                                                bool checkNearAnyNpc = false) const;
    /// A random free cell at most `reach` from `centre` on both axes, or else `centre`.
    Cell FreeCellAround(Cell centre, int reach) const;
    /// The same, from `before` short of the centre up to but without `after` past it, on both axes.
    std::optional<EmptyBlockPosi> GetEmptyBlockAround(Cell centre, int before, int after) const {
        return GetEmptyBlock(CellRange{centre.x - before, centre.x + after},
                             CellRange{centre.y - before, centre.y + after});
    }
    /// A random cell of that spawn code, or else any free cell.
    Vec2 GetSpawnPoint(int spawnNum) const;

    /// True indoors too. Both are false before the first map.
    bool IsInTown();
    bool IsInnerTown();

    /// The current map's cells, obstacles included. They outlast the map's object.
    IntGrid mapdatablock;
    /// Empty between scenes.
    Ref<Map> CurrentMap;
    /// Four pixels to a cell, with its pivot at the bottom left.
    SpritePtr CurrentMapSprite;
    /// By [x][y], 1 where the map was authored as blocked.
    std::vector<std::vector<int>> currentAStarMapData;

private:
    Bitmap DrawMinimap() const;

    std::vector<Ref<WarpPoint>> warps_;

    std::optional<bool> _IsInTown, _IsInnerTown;
};

}  // namespace gf
