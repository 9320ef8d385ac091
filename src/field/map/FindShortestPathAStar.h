#pragma once

#include <memory>
#include <vector>

#include "field/map/GroundPosition.h"

namespace gf {

/// Finds a way over a grid that holds 1 at [x][y] for a blocked cell. A cell's cost is its distance from the two ends,
/// not the length walked, so the way is natural rather than shortest; it may cut corners.
class FindShortestPathAStar {
public:
    using Grid = std::vector<std::vector<int>>;

    struct matrixNode {
        /// Manhattan distances from the start and to the goal.
        int fr = 0, to = 0, sum = 0;
        int x = 0, y = 0;
        std::shared_ptr<const matrixNode> parent;
    };

    /// Both ends included; empty when there is no way.
    static std::vector<Cell> GetShortestPath(const Grid& mapData, Cell from, Cell to);
    /// The goal's node, or none.
    static std::shared_ptr<const matrixNode> AStar(const Grid& grid, int fromX, int fromY, int toX, int toY);
};

}  // namespace gf
