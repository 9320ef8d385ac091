#pragma once

#include <map>
#include <vector>

#include "engine/base/Fields.h"

namespace gf {

struct IntRow {
    std::vector<int> Cols;
};

/// The code of every cell of a map.
class IntGrid {
public:
    /// Walkable, and an obstacle may be scattered on it.
    static constexpr int kFree = 0;
    static constexpr int kBlocked = 1;
    /// Walkable, like every code but kBlocked, and never given an obstacle.
    static constexpr int kKeptClear = 2;
    /// Monsters are put on the cells that bear their slot's code.
    static constexpr int kFirstSpawnCode = 100, kBossSpawnCode = 109;

    IntGrid() = default;
    IntGrid(int row, int col) : Rows(row, IntRow{std::vector<int>(col)}) {}

    /// The cell (x, y), which must be inside.
    int& operator()(int rowIndex, int colIndex) { return Rows[rowIndex].Cols[colIndex]; }
    int operator()(int rowIndex, int colIndex) const { return Rows[rowIndex].Cols[colIndex]; }

    void InitSpawnPoint();
    const std::vector<Vec2>& GetSpawnPoint(int spawnPoint) const { return sp.at(spawnPoint); }

    std::map<int, std::vector<Vec2>> sp;
    /// One for each x.
    std::vector<IntRow> Rows;
};

/// One text for each x and a letter for each y: "." free, "#" blocked, "+" kept clear, "0" to "9" the spawn codes.
DECLARE_CODEC(IntGrid);

}  // namespace gf
