#include "field/map/FindShortestPathAStar.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/ExClass.h"

namespace gf {
namespace {

using Node = FindShortestPathAStar::matrixNode;
using NodePtr = std::shared_ptr<const Node>;

const std::vector<Cell> kOffsets = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}};

/// Gives up the node with the least sum, then the one nearest the goal, then the one in the earliest slot. A new node
/// takes the slot that was freed last.
class OpenSet {
public:
    bool empty() const { return nodes_.empty(); }

    void Add(NodePtr node) {
        size_t slot = nodes_.size();
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        nodes_.emplace(std::tuple(node->sum, node->to, slot), node);
    }

    NodePtr TakeBest() {
        const auto best = nodes_.extract(nodes_.begin());
        freeSlots_.push_back(std::get<size_t>(best.key()));
        return best.mapped();
    }

private:
    std::map<std::tuple<int, int, size_t>, NodePtr> nodes_;
    std::vector<size_t> freeSlots_;
};

}  // namespace

NodePtr FindShortestPathAStar::AStar(const Grid& grid, int fromX, int fromY, int toX, int toY) {
    if (grid.empty()) return nullptr;
    const int width = static_cast<int>(grid.size()), height = static_cast<int>(grid[0].size());
    const auto isInside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    // Open or closed: either way a cell keeps the node that it was first given.
    std::vector<char> seen(grid.size() * height);
    if (isInside(fromX, fromY)) seen[fromX * height + fromY] = true;

    OpenSet open;
    open.Add(std::make_shared<Node>(Node{.x = fromX, .y = fromY}));
    while (!open.empty()) {
        const NodePtr node = open.TakeBest();
        if (node->x == toX && node->y == toY) return node;
        for (const Cell& offset : ExClass::Shuffle(kOffsets)) {
            const int x = node->x + offset.x, y = node->y + offset.y;
            if (!isInside(x, y) || grid[x][y] == 1 || std::exchange(seen[x * height + y], true)) continue;
            const int fr = std::abs(x - fromX) + std::abs(y - fromY), to = std::abs(x - toX) + std::abs(y - toY);
            open.Add(std::make_shared<Node>(Node{fr, to, fr + to, x, y, node}));
        }
    }
    return nullptr;
}

std::vector<Cell> FindShortestPathAStar::GetShortestPath(const Grid& mapData, Cell from, Cell to) {
    std::vector<Cell> path;
    for (NodePtr node = AStar(mapData, from.x, from.y, to.x, to.y); node; node = node->parent)
        path.emplace_back(node->x, node->y);
    std::ranges::reverse(path);
    return path;
}

}  // namespace gf
