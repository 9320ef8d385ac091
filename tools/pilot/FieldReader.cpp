/*
 * Answers what a player could find, aim at and tap on the current map, reading the live game
 * objects afresh at each call. The finders return objects, AimAt turns one into a world point, and
 * IsTappable tells whether a tap there would reach the field. NextStop plans a path that keeps
 * clear of warps other than the goal's own, then picks a cell on it that can be tapped. Distances
 * are measured from the main character's cell, so most calls need that character to be ready.
 */
#include "pilot/FieldReader.h"

#include <algorithm>

#include "combat/drop/ItemParameter.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/GameMainController.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "field/actor/Player.h"
#include "field/map/FindShortestPathAStar.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "field/npc/NPCGenerator.h"
#include "pilot/Failure.h"
#include "rules/CharacterParameter.h"
#include "ui/menu/UIManager.h"

namespace gf::pilot {
namespace {

// Counted in steps along the path, not in straight distance.
constexpr int kLongestHop = 6;
constexpr float kPickUpDistance = 6;
constexpr float kArmsLength = 2;
/// A monster walks on while it is chased.
constexpr float kChaseBerth = 6;
constexpr float kNpcBerth = 3;
constexpr float kWarpBerth = WarpPoint::kReach + 0.75f;

/// Also what is switched off for being out of view.
template <class T>
std::vector<Ref<T>> AllOnMap() {
    return MapData::Instance()->CurrentMap->object().GetAllInChildren<T>(Inactive::Include);
}

float DistanceFromHero(Ref<Object> thing) { return Distance(Vec2(thing->position()), Vec2(HeroCell())); }

// Warps that are switched off do not count.
bool IsNearWarp(Vec2 place) {
    return std::ranges::any_of(AllOnMap<WarpPoint>(), [&](Ref<WarpPoint> warp) {
        return warp->warpAble && Distance(Vec2(warp->object().position()), place) <= kChaseBerth;
    });
}

bool IsAtNpc(Vec2 place) {
    return std::ranges::any_of(AllOnMap<NPCGenerator>(), [&](Ref<NPCGenerator> npc) {
        return Distance(Vec2(npc->object().position()), place) <= kNpcBerth;
    });
}

/// Leaves out those whose tap could set off a warp or a talk.
Ref<Object> NearestOf(std::vector<Ref<Object>> things) {
    // Something near a warp stays if the hero is within arm's length of it. With a warp 5 away, a
    // monster 3 from the hero is left out and one 1.5 away is kept. Near an NPC, closeness to the
    // hero makes no difference.
    std::erase_if(things, [](Ref<Object> thing) {
        return IsAtNpc(thing->position()) || (IsNearWarp(thing->position()) && DistanceFromHero(thing) > kArmsLength);
    });
    // std::ranges::min must not be given an empty range.
    return things.empty() ? nullptr : std::ranges::min(things, {}, DistanceFromHero);
}

// A tap on a monster, an NPC or an item would act on that thing instead of sending the hero to the
// spot.
bool IsBareGround(Vec2 point) {
    return std::ranges::none_of(Collider::PickAll(point), [](Ref<Object> hit) {
        return hit->tag() == "monster" || hit->tag() == "npc" || hit->tag() == "item";
    });
}

std::vector<Cell> PathTo(Cell goal) {
    const MapData& map = *MapData::Instance();
    FindShortestPathAStar::Grid grid = map.currentAStarMapData;
    for (const Ref<WarpPoint>& warp : AllOnMap<WarpPoint>()) {
        const Vec2 mouth = warp->object().position();
        // A warp close to the goal stays open; otherwise no path could lead into the warp that is
        // being walked to.
        if (!warp->warpAble || Distance(mouth, Vec2(goal)) <= kWarpBerth) continue;
        // Closes the three by three cells around the mouth: for a mouth at (10, 5), x runs from 9
        // to 11 and y from 4 to 6. Near the map's edge some of these fall outside the grid and
        // must not be indexed.
        for (int x = ToInt(mouth.x) - 1; x <= ToInt(mouth.x) + 1; ++x) {
            for (int y = ToInt(mouth.y) - 1; y <= ToInt(mouth.y) + 1; ++y) {
                if (!map.IsOutOfMap(x, y)) grid[x][y] = 1;
            }
        }
    }
    // Comes after the loop, so that the goal ends up open even if a warp's block covers it or the
    // map marks it as closed.
    if (!map.IsOutOfMap(goal.x, goal.y)) grid[goal.x][goal.y] = 0;
    return FindShortestPathAStar::GetShortestPath(grid, HeroCell(), goal);
}

}  // namespace

bool IsFieldFree() { return GameMainController::ReadyPlayer() && !UIManager::Instance()->IsOnGui(); }

Cell HeroCell() { return CellAt(GameMainController::ReadyPlayer()->object().position()); }

Ref<Object> FindWarp(const std::string& name) {
    for (const Ref<WarpPoint>& warp : AllOnMap<WarpPoint>()) {
        if (warp->object().name() == name) return warp->object();
    }
    Fail("this map has no warp '{}'", name);
}

Ref<Object> FindNpc(const std::string& name) {
    for (const Ref<NPCGenerator>& place : AllOnMap<NPCGenerator>()) {
        if (place->npcName == name) return place->object();
    }
    Fail("this map has no NPC '{}'", name);
}

Ref<Object> NearestPrey() {
    std::vector<Ref<Object>> drops, monsters;
    for (const Ref<ItemParameter>& drop : Object::FindComponents<ItemParameter>()) {
        if (drop->HasReward()) drops.push_back(drop->object());
    }
    // A drop within reach wins over a nearer monster: one 5 away comes before a monster 1 away. A
    // drop 7 away is passed over, even when there is no monster to return.
    if (const Ref<Object> drop = NearestOf(drops); drop && DistanceFromHero(drop) <= kPickUpDistance) return drop;
    for (const auto& monster :
         MonsterGenerateManager::Instance()->object().GetAllInChildren<Monster>(Inactive::Include)) {
        if (!monster->charparam()->IsDead()) monsters.push_back(monster->object());
    }
    return NearestOf(monsters);
}

Vec2 AimAt(const Object& thing) {
    const Ref<Collider> collider = thing.GetInChildren<Collider>();
    return collider ? collider->WorldBounds().Center() : Vec2(thing.position());
}

// A part of the interface tagged "ignoreui" does not count as cover.
bool IsTappable(Vec2 worldPoint) {
    const Vec2 point = Camera::Main()->ToScreen(worldPoint);
    const Ref<Object> cover = Canvas::ObjectAt(point);
    return Screen::kBounds.Contains(point) && (!cover || cover->tag() == "ignoreui");
}

std::optional<Cell> NextStop(Cell goal) {
    const std::vector<Cell> path = PathTo(goal);
    // Tries the farthest cell first and works back towards the hero. A path of 9 cells starts at
    // index 6, one of 4 at index 3. An empty path or a single cell starts at -1 or 0, so the loop
    // does not run and there is no stop.
    for (int i = std::min<int>(kLongestHop, std::ssize(path) - 1); i > 0; --i) {
        if (IsTappable(path[i]) && IsBareGround(path[i])) return path[i];
    }
    return std::nullopt;
}

}  // namespace gf::pilot
