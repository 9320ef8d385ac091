/*
 * Builds a square map as a grid of squares: callers paint ground through the box, disc and line
 * visitors, then place props, warps and NPCs, which take squares or reserve them as kept clear.
 * Finish has to come last and needs a warp called main to start from: it blocks what cannot be
 * walked to, then grows lush grass and trees on what is left. Reading a cell off the map gives the
 * nearest edge square, whereas the visitors skip such cells.
 */
#include "content/maps/MapPlan.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/maps/MapRecipe.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"

namespace gf::content {
namespace {

constexpr int kWarpFromEdge = 2;
constexpr int kSpawnFromWarp = 3;
constexpr float kClearAroundWarp = 3.5f;
constexpr float kClearAroundNpc = 2.5f;
constexpr float kTreeSpacing = 2.8f;
/// How many cells behind it a tree hides.
constexpr int kTreeHeight = 2;

enum Salt { kRough = 100, kLush, kGroves };

struct Edge {
    std::string_view name;
    Cell inward;
};
constexpr Edge kEdges[] = {{"top", {0, -1}}, {"btm", {0, 1}}, {"left", {1, 0}}, {"right", {-1, 0}}};

const Edge* FindEdge(std::string_view name) {
    const auto found = std::ranges::find(kEdges, name, &Edge::name);
    return found == std::end(kEdges) ? nullptr : found;
}

void KeepClear(MapPlan::Square& square) { square.keptClear = true; }

}  // namespace

MapPlan::MapPlan(int size, int seed, const Value& propTable)
    : size_(size), seed_(seed), propTable_(propTable), squares_(static_cast<size_t>(size) * size) {
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) cells_.emplace_back(x, y);
    }
}

// Columns lie one after another, so in a map of 40 cells (2, 5) is at 85. Clamping keeps the
// result in range: (-1, 50) reads (0, 39).
size_t MapPlan::Index(Cell cell) const { return Clamp(cell.x, 0, size_ - 1) * size_ + Clamp(cell.y, 0, size_ - 1); }

bool MapPlan::IsWalkable(Cell cell) const {
    const Square& square = (*this)[cell];
    return Holds(cell) && !square.taken && square.ground != Ground::cliff && square.ground != Ground::water;
}

bool MapPlan::IsAll(Ground ground, Cell low, Cell high) const {
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            if ((*this)[{x, y}].ground != ground) return false;
        }
    }
    return true;
}

float MapPlan::Noise(Vec2 point, float width, int salt) const {
    // Turned, so that the hills do not line up with the cells.
    point = {0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x};
    const Vec2 corner = glm::floor(point / width), t = glm::smoothstep(Vec2(0), Vec2(1), point / width - corner);
    const auto at = [&](int dx, int dy) {
        return CellChance(Cell(corner) + Cell(dx, dy), static_cast<unsigned>(seed_) * 1000u + salt);
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

void MapPlan::InBox(Cell low, Cell high, const Visit& visit) {
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            if (Holds({x, y})) visit((*this)[{x, y}]);
        }
    }
}

void MapPlan::InDisc(Vec2 centre, float radius, const Visit& visit, float roughness) {
    const int reach = CeilToInt(radius * (1 + roughness)) + 1;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const Cell cell = Cell(centre) + Cell(dx, dy);
            // With a roughness of 0.2 and a radius of 10, the edge wanders between 8 and 12 cells
            // from the centre; reach covers the greater.
            const float wander = roughness > 0 ? roughness * (2 * Noise(cell, 5, kRough) - 1) : 0;
            if (Holds(cell) && Distance(Vec2(cell), centre) <= radius * (1 + wander)) visit((*this)[cell]);
        }
    }
}

void MapPlan::AlongLine(const std::vector<Vec2>& points, float radius, const Visit& visit) {
    for (size_t i = 1; i < points.size(); ++i) {
        // Discs stand at most half a cell apart, so squares are visited repeatedly. A visit must
        // therefore give the same result when it is repeated, as Paint does.
        const int steps = CeilToInt(2 * Distance(points[i - 1], points[i]));
        for (int step = 0; step <= steps; ++step)
            InDisc(Lerp(points[i - 1], points[i], Progress(step, steps)), radius, visit);
    }
}

MapPlan::Visit MapPlan::Paint(Ground ground) {
    return [ground](Square& square) {
        // A bridge counts as wet so that the next disc of the same road leaves it a bridge. Grass,
        // for instance, replaces both.
        const bool wet = square.ground == Ground::water || square.ground == Ground::bridge;
        square.ground = wet && (ground == Ground::road || ground == Ground::paving) ? Ground::bridge : ground;
    };
}

void MapPlan::AddProp(const Prop& prop, const Value& where) {
    for (const std::string& name : {prop.name, prop.sign}) {
        if (!name.empty() && !propTable_.Find(name)) where.Fail(fmt::format("there is no prop '{}'", name));
    }
    const Cell blocks = FromValue<Vec2>(propTable_[prop.name]["blocks"]);
    // The footprint starts at the prop's own row and runs upwards, centred across it; an even
    // width leans left. At (10, 5), blocks of 4 by 2 take x 8 to 11 and y 5 to 6.
    const Cell low = prop.at - Cell(blocks.x / 2, 0), high = low + blocks - 1;
    InBox(low, high, [](Square& square) { square.taken = true; });
    InBox(low - 1, high + 1, KeepClear);
    props.push_back(prop);
}

bool MapPlan::IsEdgeName(std::string_view name) { return FindEdge(name) != nullptr; }

const MapPlan::Warp& MapPlan::AddEdgeWarp(const std::string& name, int along, const Value& where) {
    const Edge* edge = FindEdge(name);
    if (!edge) where.Fail(fmt::format("'{}' is not top, btm, left or right", name));
    // A positive inward step means the low edge. With 40 cells, btm lies at y = 2 and top at y =
    // 37; their spawns are then at 5 and 34.
    const int across = edge->inward.x + edge->inward.y > 0 ? kWarpFromEdge : size_ - 1 - kWarpFromEdge;
    const Cell at = edge->inward.x == 0 ? Cell(along, across) : Cell(across, along);
    return AddWarp({name, at, at + edge->inward * kSpawnFromWarp});
}

const MapPlan::Warp& MapPlan::AddDoor(const std::string& name, const Prop& building, const Value& where) {
    AddProp(building, where);
    const Cell at = building.at - Cell(0, 1);
    return AddWarp({name, at, at - Cell(0, kSpawnFromWarp)});
}

const MapPlan::Warp& MapPlan::AddWarp(Warp warp) {
    InDisc(warp.at, kClearAroundWarp, KeepClear);
    InDisc(warp.spawn, kClearAroundWarp, KeepClear);
    // The returned reference holds until another warp is added, since the vector may move its
    // elements.
    return warps.emplace_back(std::move(warp));
}

void MapPlan::AddNpc(Npc npc, const Value& where) {
    // The ground must be painted before this, as a new plan is all cliff. The square is not marked
    // taken, so CheckPlan can later ask whether it is still reached.
    if (!IsWalkable(npc.at)) where.Fail(fmt::format("there is no room for {} at {}, {}", npc.name, npc.at.x, npc.at.y));
    InDisc(npc.at, kClearAroundNpc, KeepClear);
    npcs.push_back(std::move(npc));
}

const MapPlan::Warp* MapPlan::FindWarp(std::string_view name) const {
    const auto found = std::ranges::find(warps, name, &Warp::name);
    return found == warps.end() ? nullptr : &*found;
}

// So that a random free cell is always one that the player can leave.
void MapPlan::CloseUnreachable() {
    std::vector<bool> reached(squares_.size());
    // Fills outwards in four directions, so a diagonal gap between two blocked cells is no way
    // through. If the main spawn is itself blocked, nothing is reached and the whole map is
    // closed.
    std::vector<Cell> open{FindWarp(kMainSpawn)->spawn};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        if (!IsWalkable(cell) || reached[Index(cell)]) continue;
        reached[Index(cell)] = true;
        for (const Edge& edge : kEdges) open.push_back(cell + edge.inward);
    }
    for (const Cell& cell : cells_) (*this)[cell].taken = !reached[Index(cell)];
}

// A tree with open grass all round it can never cut a way off.
bool MapPlan::HasRoomForTree(Cell cell) const {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= kTreeHeight; ++dy) {
            const Cell near = cell + Cell(dx, dy);
            const Square& square = (*this)[near];
            const bool grassy = square.ground == Ground::grass || square.ground == Ground::lush;
            // The cell and its eight neighbours must be walkable grass. A later tree fails here if
            // this one is among its neighbours, so the ring stays open.
            if (dy <= 1 && (!IsWalkable(near) || !grassy)) return false;
            if (dx == 0 && (square.keptClear || square.ground == Ground::road)) return false;
        }
    }
    return std::ranges::none_of(trees, [cell](Cell tree) { return Distance(Vec2(tree), Vec2(cell)) < kTreeSpacing; });
}

void MapPlan::Finish(float woods) {
    // Comes first, so that trees are put on reachable ground; HasRoomForTree then keeps them from
    // cutting any of it off again.
    CloseUnreachable();
    for (const Cell& cell : cells_) {
        Square& square = (*this)[cell];
        if (square.ground == Ground::grass && Noise(cell, 5.5f, kLush) > 0.56f) square.ground = Ground::lush;
    }
    RandomStream random(seed_);
    for (size_t attempt = 0; attempt < cells_.size(); ++attempt) {
        const Cell cell = cells_[random.Range(0, static_cast<int>(cells_.size()))];
        // With woods at 0.5 a cell passes where the noise is below 0.5, or else by a chance of 2
        // in 100, which scatters lone trees between the groves.
        const bool wooded = Noise(cell, 8, kGroves) < woods || random.Range(0.f, 1.f) < woods * 0.04f;
        if (!wooded || !HasRoomForTree(cell)) continue;
        (*this)[cell].taken = true;
        trees.push_back(cell);
    }
}

}  // namespace gf::content
