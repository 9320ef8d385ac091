#include "field/map/DirectionHelper.h"

#include <algorithm>

#include "field/map/FindShortestPathAStar.h"
#include "field/map/MapData.h"

namespace gf {
namespace {

/// Of two neighbours that are equally near, the earlier wins.
constexpr Cell calOrder[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

}  // namespace

// A chased monster moves a cell at a time, so the path is patched rather than searched for again.
void DirectionHelper::AimAt(Cell target, Cell from) {
    const Cell moved = glm::abs(target - lastTarget);
    if (moved.x > 1 || moved.y > 1 || lastPath.empty()) {
        // Walking over another warp's pad would carry the character off to the wrong map.
        const MapData& map = *MapData::Instance();
        auto path = FindShortestPathAStar::GetShortestPath(map.PathGridClearOfWarps(from, target), from, target);
        if (path.empty()) path = FindShortestPathAStar::GetShortestPath(map.currentAStarMapData, from, target);
        lastPath.assign(path.begin(), path.end());
    } else if (lastPath.back() == target) {
        lastPath.pop_back();
    } else {
        lastPath.push_back(target);
    }
    lastTarget = target;
    if (!lastPath.empty()) lastPath.pop_front();
}

void DirectionHelper::GetNextMovingBlockAStar(Cell& returnPosi, GroundPosition currPosi, GroundPosition tarPoX,
                                              const std::vector<Cell>& walkLog) {
    if (tarPoX.posi() != lastTarget) AimAt(tarPoX.posi(), currPosi.posi());
    if (lastPath.empty()) return GetNextMovingBlockNew(returnPosi, currPosi, tarPoX, walkLog);
    returnPosi = lastPath.front();
    lastPath.pop_front();
}

void DirectionHelper::GetNextMovingBlockNew(Cell& returnPosi, GroundPosition curPoX, GroundPosition tarPoX,
                                            const std::vector<Cell>& walkLog) {
    const Vec2 target = tarPoX.posi();
    returnPosi = curPoX.posi();
    float minDist = Distance(Vec2(returnPosi), target);
    for (const Cell& offset : calOrder) {
        const Cell candidate = curPoX.posi() + offset;
        const float dist = Distance(Vec2(candidate), target);
        if (dist < minDist && !MapData::Instance()->IsBlock(candidate.x, candidate.y) &&
            !isWalked(candidate, walkLog)) {
            returnPosi = candidate;
            minDist = dist;
        }
    }
}

bool DirectionHelper::isWalked(Cell now, const std::vector<Cell>& walkLog) {
    return std::ranges::find(walkLog, now) != walkLog.end();
}

}  // namespace gf
