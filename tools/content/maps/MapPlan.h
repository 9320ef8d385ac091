#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "field/map/GroundPosition.h"

namespace gf::content {

/// What a cell is covered with. The letters are those that the ground templates name.
enum class Ground : char {
    grass = '.',
    lush = ',',
    road = ':',
    paving = '=',
    bridge = 'H',
    water = '~',
    cliff = '#',
};

/// A map while it is being laid out, with y up.
class MapPlan {
public:
    struct Square {
        Ground ground = Ground::cliff;
        /// A tree, a prop or an NPC stands on it, or it cannot be walked to.
        bool taken = false;
        /// Nothing may grow or be scattered here.
        bool keptClear = false;
        int spawnCode = 0;
    };
    struct Warp {
        std::string name;
        Cell at, spawn;
    };
    struct Prop {
        std::string name;
        Cell at;
        std::string sign;
    };
    struct Npc {
        std::string name;
        Cell at;
    };
    using Visit = std::function<void(Square&)>;

    /// All cliff. `propTable` is content/maps/props.yaml, and must outlive the plan.
    MapPlan(int size, int seed, const Value& propTable);

    int size() const { return size_; }
    bool Holds(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_ && cell.y < size_; }
    /// A cell outside gives the nearest one inside.
    Square& operator[](Cell cell) { return squares_[Index(cell)]; }
    const Square& operator[](Cell cell) const { return squares_[Index(cell)]; }
    const std::vector<Cell>& cells() const { return cells_; }
    bool IsWalkable(Cell cell) const;
    /// Whether every cell from `low` to `high` has that ground.
    bool IsAll(Ground ground, Cell low, Cell high) const;
    /// Smooth and from 0 to 1, with hills about `width` cells across. Each `salt` gives another landscape.
    float Noise(Vec2 point, float width, int salt) const;

    void InBox(Cell low, Cell high, const Visit& visit);
    /// `roughness` is the share by which the radius wanders.
    void InDisc(Vec2 centre, float radius, const Visit& visit, float roughness = 0);
    void AlongLine(const std::vector<Vec2>& points, float radius, const Visit& visit);
    /// A road or paving laid over water becomes a bridge.
    static Visit Paint(Ground ground);

    // These throw ValueError at `where`.
    void AddProp(const Prop& prop, const Value& where);
    /// A warp at the edge that its name says (top, btm, left or right), `along` that edge.
    const Warp& AddEdgeWarp(const std::string& name, int along, const Value& where);
    /// A building with a warp before its door.
    const Warp& AddDoor(const std::string& name, const Prop& building, const Value& where);
    const Warp& AddWarp(Warp warp);
    void AddNpc(Npc npc, const Value& where);
    const Warp* FindWarp(std::string_view name) const;
    static bool IsEdgeName(std::string_view name);

    /// Closes what cannot be walked to from the main spawn, then adds lush patches and groves. `woods` is from 0 to 1.
    void Finish(float woods);

    std::vector<Warp> warps;
    std::vector<Prop> props;
    std::vector<Npc> npcs;
    std::vector<Cell> trees;

private:
    size_t Index(Cell cell) const;
    void CloseUnreachable();
    bool HasRoomForTree(Cell cell) const;

    int size_, seed_;
    const Value& propTable_;
    std::vector<Square> squares_;
    std::vector<Cell> cells_;
};

}  // namespace gf::content
