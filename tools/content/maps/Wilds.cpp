/*
 * Grows fields, caves and halls by painting a MapPlan in layers, where later strokes work on what
 * earlier ones left: land and water, then rooms or roads, then warps. Once the ground is finished,
 * idle bridges and slivers are removed and the hunting grounds are marked. Chance comes from one
 * stream seeded by the recipe and from the plan's noise, so adding, dropping or moving a draw
 * changes the maps that follow from a seed. A Grower serves for one map, as its plan is moved out
 * at the end.
 */
#include "content/maps/Wilds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Random.h"
#include "field/map/IntGrid.h"

namespace gf::content {
namespace {

using Square = MapPlan::Square;

constexpr int kSmallestSize = 44, kLargestSize = 120;
constexpr int kHuntingGrounds = 5;
constexpr float kRoadRadius = 1.5f;
/// No monster is put this near to where a player arrives.
constexpr float kSafeRadius = 6;

// Coast and hills read the noise at the same cells and scale; separate salts keep them from
// following the same pattern.
enum Salt { kCoast, kHills };

// Touches cliffs alone, so it can be run across water, roads and bridges without harm to them.
void OpenCliff(Square& square) {
    if (square.ground == Ground::cliff) square.ground = Ground::grass;
}

void BridgeWater(Square& square) {
    if (square.ground == Ground::water) square.ground = Ground::bridge;
}

// A direction of length 1, given in whole turns: 0.25 gives (0, 1).
Vec2 Heading(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

/// What fields and dungeons have in common.
class Grower {
public:
    Grower(const MapRecipe& recipe, const Value& propTable)
        : recipe_(recipe),
          plan_(recipe.size, recipe.seed, propTable),
          random_(recipe.seed),
          size_(recipe.size),
          middle_(recipe.size / 2) {}

    MapPlan Field();
    MapPlan Dungeon(bool square);

private:
    // Braces fix the order of the two draws, x before y. With parentheses the compiler could
    // choose it, and one seed could give different maps.
    Vec2 Jitter(float reach) { return Vec2{random_.Range(-reach, reach), random_.Range(-reach, reach)}; }
    std::vector<Vec2> Winding(Vec2 from, Vec2 to, float bend);
    void RaiseLand();
    void PourWater(const std::vector<Vec2>& pondSites, float pondRadius);
    void LayWay(const std::vector<Vec2>& line, float openRadius, bool road);
    void LeadOut(const Exit& exit, Cell doorSite, Cell crossroads);
    std::vector<std::pair<int, int>> JoinRooms(int perSide);
    void RemoveIdleBridges();
    void RemoveSlivers();
    void MarkHuntingGrounds(const std::vector<Vec2>& centres, float radius);

    const MapRecipe& recipe_;
    MapPlan plan_;
    RandomStream random_;
    float size_;
    Vec2 middle_;
};

// Bends a line sideways by a half wave and a full wave of random strength. Both are zero at the
// ends, so the line still starts at `from` and stops at `to`. The sway grows with the length: over
// 50 cells with a bend of 0.1, the midpoint moves by at most 5. A bend of 0 gives a straight line
// but still uses up two draws.
std::vector<Vec2> Grower::Winding(Vec2 from, Vec2 to, float bend) {
    constexpr int kPieces = 20;
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * bend;
    const Vec2 sway = Jitter(1);
    std::vector<Vec2> line;
    for (int i = 0; i <= kPieces; ++i) {
        const float t = Progress(i, kPieces);
        line.push_back(Lerp(from, to, t) + side * (sway.x * std::sin(kPi * t) + sway.y * std::sin(2 * kPi * t)));
    }
    return line;
}

/// A rounded square of grass with a few hills on it, amid cliffs or the sea.
void Grower::RaiseLand() {
    const Ground beyond = recipe_.water == Water::sea ? Ground::water : Ground::cliff;
    for (const Cell& cell : plan_.cells()) {
        const Vec2 out = glm::abs(Vec2(cell) - middle_);
        // The cube root of cubes gives a shape between a circle and a square. At 20 cells out on
        // both axes the distance is about 25.2, where a circle would have 28.3, so land reaches
        // further into the corners.
        const float distance = std::cbrt(out.x * out.x * out.x + out.y * out.y * out.y);
        // For a size of 60 the limit is 28 less five times the noise, which makes the coast
        // uneven.
        const bool inland = distance < size_ / 2 - 2 - 5 * plan_.Noise(cell, 7, kCoast);
        const bool hill = plan_.Noise(cell, 7, kHills) > 0.68f;
        plan_[cell].ground = !inland ? beyond : hill ? Ground::cliff : Ground::grass;
    }
}

void Grower::PourWater(const std::vector<Vec2>& pondSites, float pondRadius) {
    const auto flood = MapPlan::Paint(Ground::water);
    // Cliffs give way two cells beyond the water, which leaves a shore to walk on.
    const auto pour = [&](Vec2 site, float radius) {
        plan_.InDisc(site, radius + 2, OpenCliff, 0.3f);
        plan_.InDisc(site, radius, flood, 0.3f);
    };
    if (recipe_.water == Water::river) {
        // Keeps the river off the middle, where the crossroads lies: by 9 to 11.4 cells to either
        // side for a size of 60.
        const float drift = random_.Range(0.15f, 0.19f) * (random_.Range(0, 2) ? size_ : -size_);
        // The course starts and ends outside the map, so the river crosses it from edge to edge.
        std::vector<Vec2> course = Winding({-3, middle_.y + drift}, {size_ + 2, middle_.y + drift}, 0.05f);
        if (random_.Range(0, 2)) {
            // Swapping the coordinates makes the river run along the other axis.
            for (Vec2& point : course) point = {point.y, point.x};
        }
        plan_.AlongLine(course, 3.6f, OpenCliff);
        plan_.AlongLine(course, 2.1f, flood);
    } else if (recipe_.water == Water::lake) {
        // A lake uses the first site only, at double the radius.
        pour(pondSites[0], pondRadius * 2);
    } else if (recipe_.water != Water::none) {
        // Every other kind ends up here, the sea included, so a map by the sea has ponds as well.
        for (const Vec2& site : pondSites) pour(site, pondRadius);
    }
}

// Lays three strips along one line: a wide one without cliffs, the way itself, and a narrow one
// kept clear. Without `road` the ground stays as it was, except that cliffs are opened and water
// is bridged.
void Grower::LayWay(const std::vector<Vec2>& line, float openRadius, bool road) {
    plan_.AlongLine(line, openRadius, OpenCliff);
    plan_.AlongLine(line, kRoadRadius, road ? MapPlan::Paint(Ground::road) : BridgeWater);
    plan_.AlongLine(line, 1, [](Square& square) { square.keptClear = true; });
}

void Grower::LeadOut(const Exit& exit, Cell doorSite, Cell crossroads) {
    const bool atEdge = MapPlan::IsEdgeName(exit.name);
    // The warp at an edge falls in the middle part of its side, between 38% and 62% of the size.
    const MapPlan::Warp warp =
        atEdge ? plan_.AddEdgeWarp(exit.name, ToInt(size_ * random_.Range(0.38f, 0.62f)), recipe_.row)
               : plan_.AddDoor(exit.name, {exit.name, doorSite}, recipe_.row);
    plan_.InDisc(warp.at, atEdge ? 3.6f : 5.5f, MapPlan::Paint(Ground::grass));
    // At an edge the road runs on out of the map.
    LayWay({atEdge ? 2 * warp.at - warp.spawn : warp.at, warp.spawn}, 3.4f, true);
    // The winding part starts a little past the spawn, in line with the way out, so the road does
    // not turn right at the exit. With the warp at (0, 30) and the spawn at (3, 30) it starts at
    // (4, 30).
    const Vec2 bend = warp.spawn + (warp.spawn - warp.at) / 3;
    std::vector<Vec2> road = Winding(bend, crossroads, atEdge ? 0.11f : 0.04f);
    road.insert(road.begin(), warp.spawn);
    LayWay(road, 3.4f, true);
}

/// A way that only brushes a shore needs no bridge: the shore gives way.
void Grower::RemoveIdleBridges() {
    // Follows the bridge one way to its end and tells whether water lies there.
    const auto endsInWater = [this](Cell cell, Cell step) {
        while (plan_.Holds(cell) && plan_[cell].ground == Ground::bridge) cell += step;
        return plan_[cell].ground == Ground::water;
    };
    std::vector<Cell> idle;
    // Idle cells are collected first and changed later, so that the verdict on one does not depend
    // on changes to its neighbours. A bridge cell stays if, along either axis, the bridge has
    // water at both ends.
    for (const Cell& cell : plan_.cells()) {
        const auto spans = [&](Cell step) { return endsInWater(cell, step) && endsInWater(cell, -step); };
        if (plan_[cell].ground == Ground::bridge && !spans({1, 0}) && !spans({0, 1})) idle.push_back(cell);
    }
    for (const Cell& cell : idle) {
        const auto isRoad = [&](Cell step) { return plan_[cell + step].ground == Ground::road; };
        const bool onRoad = isRoad({1, 0}) || isRoad({-1, 0}) || isRoad({0, 1}) || isRoad({0, -1});
        plan_[cell].ground = onRoad ? Ground::road : Ground::grass;
    }
}

/// Cliffs and water too thin to be drawn would be invisible walls.
void Grower::RemoveSlivers() {
    // A cell stays only if some full square of its ground contains it, 3 by 3 for cliffs and 2 by
    // 2 for water. A cliff two cells wide therefore goes entirely.
    for (const auto& [ground, width] : {std::pair{Ground::cliff, 3}, {Ground::water, 2}}) {
        std::vector<Cell> slivers;
        for (const Cell& cell : plan_.cells()) {
            bool thick = plan_[cell].ground != ground;
            for (int i = 0; i < width * width && !thick; ++i) {
                // `low` runs through the lowest corners of all squares that contain the cell: nine
                // for cliffs, four for water.
                const Cell low = cell - Cell(i % width, i / width);
                thick = plan_.IsAll(ground, low, low + width - 1);
            }
            if (!thick) slivers.push_back(cell);
        }
        // One pass is enough: the cells of a full square all count as thick, so removing slivers
        // never breaks a square that others rely on.
        for (const Cell& cell : slivers) plan_[cell].ground = Ground::grass;
    }
}

void Grower::MarkHuntingGrounds(const std::vector<Vec2>& centres, float radius) {
    for (size_t i = 0; i < centres.size(); ++i) {
        // Codes repeat after five centres: with eight, the sixth shares its code with the first.
        // Where discs overlap, the later centre wins.
        const int code = IntGrid::kFirstSpawnCode + static_cast<int>(i) % kHuntingGrounds;
        plan_.InDisc(centres[i], radius, [code](Square& square) { square.spawnCode = code; });
        plan_.InDisc(centres[i], radius * 0.55f, [](Square& square) { square.keptClear = true; });
    }
    // Comes after the discs, which would otherwise overwrite the cleared cells, and needs all
    // warps to be in the plan already.
    for (const MapPlan::Warp& warp : plan_.warps)
        plan_.InDisc(warp.spawn, kSafeRadius, [](Square& square) { square.spawnCode = 0; });
}

/// Clearings lie in a ring round a crossroads, from which a road leads to each exit.
MapPlan Grower::Field() {
    RaiseLand();
    const float turn = random_.Range(0.f, 1.f);
    // Places count in fifths of a turn. Whole numbers are clearings and halves lie midway between
    // two, which is where the ponds go.
    const auto onRing = [&](float place) { return middle_ + Heading(turn + place / kHuntingGrounds) * size_ * 0.28f; };
    std::vector<Vec2> clearings;
    for (int i = 0; i < kHuntingGrounds; ++i) clearings.push_back(onRing(i) + Jitter(2));
    for (const Vec2& clearing : clearings) plan_.InDisc(clearing, size_ * 0.11f, OpenCliff, 0.25f);
    PourWater({onRing(0.5f), onRing(2.5f)}, size_ * 0.07f);

    const Cell crossroads = middle_ + Jitter(2);
    plan_.InDisc(crossroads, 5.5f, MapPlan::Paint(Ground::grass));
    plan_.AddWarp({kMainSpawn, crossroads, crossroads});
    const Cell doorSite = middle_ + Vec2(random_.Range(0, 2) ? 0.24f : -0.24f, 0.27f) * size_;
    for (const Exit& exit : recipe_.exits) LeadOut(exit, doorSite, crossroads);
    // Painted after the roads, so that they all meet in one round place.
    plan_.InDisc(crossroads, 3.2f, MapPlan::Paint(Ground::road));
    // Runs after water and roads are laid, because the ground under a clearing decides whether it
    // gets a way.
    for (const Vec2& clearing : clearings) {
        // One that lies in the water, or by a road, needs no way of its own.
        if (plan_[clearing].ground == Ground::grass) LayWay({clearing, crossroads}, 2.4f, false);
    }
    RemoveIdleBridges();
    RemoveSlivers();

    plan_.AddProp({"signpost", crossroads + Cell(-3, 3)}, recipe_.row);
    // NPCs stand in a column beside the crossroads, three cells apart: at 2, -1 and -4 for the
    // first three.
    for (size_t i = 0; i < recipe_.npcs.size(); ++i)
        plan_.AddNpc({recipe_.npcs[i], crossroads + Cell(3, 2 - 3 * static_cast<int>(i))}, recipe_.row);
    MarkHuntingGrounds(clearings, size_ * 0.14f);
    return std::move(plan_);
}

/// Passages between neighbours in a square of rooms: enough to join them all, and two more that make loops.
std::vector<std::pair<int, int>> Grower::JoinRooms(int perSide) {
    // Draws the neighbouring pairs in random order and keeps each one that joins two separate
    // groups of rooms. Nine rooms have 12 pairs, of which 8 join them all; the first two drawn
    // within one group are kept as loops, which makes 10.
    std::vector<std::pair<int, int>> unused, passages;
    std::vector<int> group(perSide * perSide);
    std::iota(group.begin(), group.end(), 0);
    for (const int room : group) {
        if (room % perSide + 1 < perSide) unused.emplace_back(room, room + 1);
        if (room / perSide + 1 < perSide) unused.emplace_back(room, room + perSide);
    }
    for (int loops = 2; !unused.empty();) {
        const auto drawn = unused.begin() + random_.Range(0, static_cast<int>(unused.size()));
        // Copies, since the replacement below rewrites the entries they come from.
        const int from = group[drawn->first], to = group[drawn->second];
        if (from != to || loops-- > 0) passages.push_back(*drawn);
        std::ranges::replace(group, from, to);
        unused.erase(drawn);
    }
    return passages;
}

/// Nine rooms, with the stairs in opposite corners.
MapPlan Grower::Dungeon(bool square) {
    constexpr int kPerSide = 3;
    // A size of 64 gives a pitch of 20 and a radius of 7.4.
    const float pitch = (size_ - 4) / kPerSide, radius = pitch * 0.37f;
    const auto grass = MapPlan::Paint(Ground::grass);
    std::vector<Vec2> rooms;
    for (int i = 0; i < kPerSide * kPerSide; ++i) {
        // Rooms are numbered row by row: 4 is the middle one, and 0, 2, 6 and 8 are the corners.
        const Vec2 place = middle_ + Vec2(i % kPerSide - 1, i / kPerSide - 1) * pitch;
        rooms.push_back(glm::round(square ? place : place + Jitter(1.4f)));
    }
    // Only caves get water. It is poured before the rooms and passages, so that these can cover or
    // bridge it.
    if (!square) PourWater({(rooms[0] + rooms[4]) / 2.f, (rooms[4] + rooms[8]) / 2.f}, 3);
    for (const Vec2& room : rooms) {
        if (square) {
            // Half the room is at least 4 cells either way, so the props at 3 cells from its
            // middle stand inside.
            const Cell half = Cell{random_.Range(4, 7), random_.Range(4, 6)};
            plan_.InBox(Cell(room) - half, Cell(room) + half, grass);
            for (const Cell& corner : {Cell(-3, -3), Cell(3, -3), Cell(-3, 3), Cell(3, 3)})
                plan_.AddProp({corner.y > 0 ? "candle" : "pillar", Cell(room) + corner}, recipe_.row);
        } else {
            plan_.InDisc(room, radius, OpenCliff, 0.22f);
            plan_.InDisc(room, 4, grass);
        }
    }
    for (const auto& [from, to] : JoinRooms(kPerSide))
        LayWay(Winding(rooms[from], rooms[to], square ? 0 : 0.1f), 2.5f, square);

    // Opposite corners add up to 8, so the second stairs go to room 8 - first.
    const int first = std::array{0, 2, 6, 8}[random_.Range(0, 4)];
    if (recipe_.exits.size() > 2) recipe_.row.Fail("a dungeon floor has room for two stairs");
    for (size_t i = 0; i < recipe_.exits.size(); ++i) {
        const std::string& name = recipe_.exits[i].name;
        const Vec2 room = rooms[i == 0 ? first : 8 - first];
        plan_.InBox(Cell(room) + Cell(-2, 0), Cell(room) + Cell(2, 4), OpenCliff);
        plan_.InDisc(room + Vec2(0, 1.5f), 2.9f, MapPlan::Paint(Ground::paving));
        const Cell spawn = plan_.AddDoor(name, {name, Cell(room) + Cell(0, 4)}, recipe_.row).spawn;
        if (i == 0) plan_.AddWarp({kMainSpawn, spawn, spawn});
    }
    RemoveIdleBridges();
    RemoveSlivers();
    // The room where the player arrives gets no hunting ground. It goes only now, because passages
    // and stairs find rooms by their number.
    rooms.erase(rooms.begin() + first);
    MarkHuntingGrounds(rooms, radius);
    return std::move(plan_);
}

}  // namespace

bool IsGrownPlan(const std::string& plan) { return plan == "field" || plan == "cave" || plan == "halls"; }

MapPlan GrowMap(const MapRecipe& recipe, const Value& propTable) {
    if (recipe.size < kSmallestSize || recipe.size > kLargestSize)
        recipe.row.Fail(fmt::format("the size must be from {} to {}", kSmallestSize, kLargestSize));
    Grower grower(recipe, propTable);
    // Any plan but field and halls is grown as a cave, so callers have to ask IsGrownPlan first.
    return recipe.plan == "field" ? grower.Field() : grower.Dungeon(recipe.plan == "halls");
}

}  // namespace gf::content
