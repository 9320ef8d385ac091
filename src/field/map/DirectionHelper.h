#pragma once

#include <deque>
#include <vector>

#include "core/GlobalEnum.h"
#include "field/map/GroundPosition.h"

namespace gf {

/// Chooses a walker's next cell. `walkLog` holds the cells that it has stepped to in the present walk, and
/// `returnPosi` stays its own cell when it has nowhere to go.
class DirectionHelper {
public:
    /// Follows a path that is kept between steps. Without one it chooses greedily.
    void GetNextMovingBlockAStar(Cell& returnPosi, GroundPosition currPosi, GroundPosition tarPoX,
                                 const std::vector<Cell>& walkLog);
    /// The free, unwalked neighbour that is nearest the target, if any is nearer than the walker.
    static void GetNextMovingBlockNew(Cell& returnPosi, GroundPosition curPoX, GroundPosition tarPoX,
                                      const std::vector<Cell>& walkLog);
    static bool isWalked(Cell now, const std::vector<Cell>& walkLog);

    static DIRECTION GetNowDirectionH(int curPo, int tarPo) {
        return curPo <= tarPo ? DIRECTION::RIGHT : DIRECTION::LEFT;
    }
    static DIRECTION GetNowDirectionV(int curPo, int tarPo) { return curPo <= tarPo ? DIRECTION::UP : DIRECTION::DOWN; }

private:
    void AimAt(Cell target, Cell from);

    /// The next cell first.
    std::deque<Cell> lastPath;
    Cell lastTarget{-99, -99};
};

}  // namespace gf
