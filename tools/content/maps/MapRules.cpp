/*
 * Checks maps one at a time and as a network. CheckPlan and CheckStage throw at the first broken
 * rule, while CheckRoutes and CheckLevels walk from the first town along exits and NPC warps and
 * report to the Build. CheckPlan relies on Finish having run, because it judges by whether squares
 * can still be walked on.
 */
#include "content/maps/MapRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Effect.h"
#include "engine/base/Fields.h"
#include "engine/base/Strings.h"
#include "field/map/GroundGenerate.h"
#include "field/map/IntGrid.h"
#include "field/map/WarpPoint.h"

namespace gf::content {
namespace {

constexpr MAPENUM kFirstTown = MAPENUM::PUD_TOWN_1001;
/// The tutorial's second talk waits for the player to pass this row.
constexpr int kTutorialGateRow = 15;

struct NamedSpawn {
    MAPENUM map;
    const char* name;
};
/// The game's code warps to these.
constexpr NamedSpawn kNamedSpawns[] = {{MAPENUM::PUD_FLD_001, "top"}, {MAPENUM::PUD_TOWN_1001_TOWER_ENT_04, "btm"}};

bool IsOffTheRoutes(MAPENUM map) { return map == MAPENUM::TRN_052 || map == MAPENUM::BOSS_001; }

void AddExits(const std::vector<MapRecipe>& world, std::multimap<MAPENUM, MAPENUM>& routes) {
    for (const MapRecipe& recipe : world) {
        for (const Exit& exit : recipe.exits) routes.emplace(recipe.map, exit.toMap);
    }
}

// A code of 0 asks for any spawn code. Squares that carry a code but were closed or given a tree
// do not count.
std::vector<Cell> HuntingCells(const MapPlan& plan, int code = 0) {
    std::vector<Cell> cells;
    for (const Cell& cell : plan.cells()) {
        const int own = plan[cell].spawnCode;
        if (plan.IsWalkable(cell) && own != 0 && (code == 0 || own == code)) cells.push_back(cell);
    }
    return cells;
}

// Finishing a plan blocks whatever cannot be reached, so a walkable cell can be walked to from every other.
void CheckWarps(const MapPlan& plan, const MapRecipe& recipe) {
    for (const Exit& exit : recipe.exits) {
        if (!plan.FindWarp(exit.name)) recipe.row.Fail(fmt::format("the layout has no warp '{}'", exit.name));
    }
    for (const MapPlan::Warp& warp : plan.warps) {
        if (!plan.IsWalkable(warp.at) || !plan.IsWalkable(warp.spawn))
            recipe.row.Fail(fmt::format("the warp '{}' cannot be walked to", warp.name));
        // The warp itself is among the others, so its own spawn must lie outside its reach too.
        // Warps without an exit lead nowhere and are passed over.
        for (const MapPlan::Warp& other : plan.warps) {
            if (recipe.FindExit(other.name) && Distance(Vec2(warp.spawn), Vec2(other.at)) <= WarpPoint::kReach)
                recipe.row.Fail(fmt::format("arriving at '{}' would set off the warp '{}'", warp.name, other.name));
        }
    }
    for (const auto& [map, name] : kNamedSpawns) {
        if (map == recipe.map && !plan.FindWarp(name)) recipe.row.Fail(fmt::format("the map needs a spawn '{}'", name));
    }
}

void CheckTutorial(const MapPlan& plan, const MapRecipe& recipe) {
    const std::vector<Cell> hunting = HuntingCells(plan);
    // Row 15 still belongs to the start: a spawn there passes, a monster cell there fails, and row
    // 16 is the first for monsters.
    if (plan.FindWarp(kMainSpawn)->spawn.y > kTutorialGateRow || hunting.empty() ||
        std::ranges::any_of(hunting, [](Cell cell) { return cell.y <= kTutorialGateRow; })) {
        recipe.row.Fail(fmt::format("the tutorial starts up to row {} and has its monsters beyond", kTutorialGateRow));
    }
    // A save that has no position yet holds (0, 0), and only a blocked cell is replaced.
    if (plan.IsWalkable({0, 0})) recipe.row.Fail("the tutorial's cell (0, 0) must be blocked");
}

}  // namespace

void CheckPlan(const MapPlan& plan, const MapRecipe& recipe, MAP_TYPE type) {
    CheckWarps(plan, recipe);
    // AddNpc tested this cell already, but Finish may have closed it since, as when water or cliff
    // cuts it off from the main spawn.
    for (const MapPlan::Npc& npc : plan.npcs) {
        if (!plan.IsWalkable(npc.at)) recipe.row.Fail(npc.name + " cannot be walked to");
    }
    if ((type == MAP_TYPE::TOWER || type == MAP_TYPE::BOSS) && HuntingCells(plan, IntGrid::kBossSpawnCode).empty())
        recipe.row.Fail(fmt::format("the boss needs cells of code {}", IntGrid::kBossSpawnCode));
    if (recipe.map == MAPENUM::TRN_052) CheckTutorial(plan, recipe);
}

void CheckRoutes(Build& build, const std::vector<MapRecipe>& world, const std::multimap<MAPENUM, MAPENUM>& npcWarps) {
    std::multimap<MAPENUM, MAPENUM> routes = npcWarps;
    AddExits(world, routes);
    for (const MapRecipe& recipe : world) {
        // FindRecipe gives the first recipe for a map, so a later one for the same map differs
        // from it by address and is reported.
        if (FindRecipe(world, recipe.map) != &recipe) build.Error(recipe.row, "this map already has a recipe");
    }
    std::set<MAPENUM> reached;
    for (std::vector<MAPENUM> open{kFirstTown}; !open.empty();) {
        const MAPENUM map = open.back();
        open.pop_back();
        // A map can be waiting more than once; skipping those already reached also ends the walk
        // where routes run in circles.
        if (!reached.insert(map).second) continue;
        for (auto [route, end] = routes.equal_range(map); route != end; ++route) open.push_back(route->second);
    }
    for (const auto& [from, to] : routes) {
        if (IsOffTheRoutes(to)) build.Error(FindRecipe(world, from)->row, "nothing may lead to " + EnumName(to));
    }
    for (const MAPENUM map : EnumValues<MAPENUM>()) {
        const MapRecipe* recipe = FindRecipe(world, map);
        if (!recipe) {
            // There is no row to point at, so the error names the table's first line.
            build.Error("maps/world.csv", 1, EnumName(map) + " has no recipe");
        } else if (!reached.contains(map) && !IsOffTheRoutes(map)) {
            build.Error(recipe->row, "no warp or NPC leads here");
        }
    }
}

void CheckLevels(Build& build, const std::vector<MapRecipe>& world, const std::multimap<MAPENUM, MAPENUM>& npcWarps,
                 const std::map<MAPENUM, Value>& stages) {
    // A map without a stage counts as level 0: it adds nothing to the highest level met and is not
    // itself checked.
    const auto levelOf = [&](MAPENUM map) { return stages.contains(map) ? stages.at(map)["stageLv"].AsInt() : 0; };
    // A paid ride to a town skips the way there, so it says nothing of how far that town is.
    std::multimap<MAPENUM, MAPENUM> routes = npcWarps;
    std::erase_if(routes, [&](const auto& route) { return levelOf(route.second) == 0; });
    AddExits(world, routes);

    // Gentlest way first: by the highest level met on it.
    std::set<MAPENUM> reached;
    for (std::set<std::pair<int, MAPENUM>> open{{0, kFirstTown}}; !open.empty();) {
        // The entry with the lowest figure comes out first, and that figure never falls along a
        // way, so a map's first visit is by its gentlest way. Say maps of level 10 and level 4
        // both touch the town and both lead to one of level 5: by way of 4 it comes out with 5 and
        // passes. By way of 10 alone it would come out with 10 and be reported.
        const auto [highest, map] = open.extract(open.begin()).value();
        if (!reached.insert(map).second) continue;
        if (levelOf(map) > 0 && levelOf(map) < highest)
            build.Error(stages.at(map), fmt::format("every way here leads through level {} or more", highest));
        for (auto [route, end] = routes.equal_range(map); route != end; ++route)
            open.emplace(std::max(highest, levelOf(route->second)), route->second);
    }
}

void CheckStage(const Build& build, const Value& stage, MAPENUM map, bool hasTrees) {
    const std::string obstacles = stage["objRef"].AsText(), weather = stage["weather"].AsText();
    for (const std::string& name : Split(obstacles, ',')) {
        if (!name.empty() && !build.HasAsset("resources", GroundGenerate::kTemplateFolder + name + ".yaml"))
            stage.Fail(fmt::format("there is no obstacle template '{}'", name));
    }
    // Empty names are skipped above, so a blank objRef passes for a map without trees.
    if (hasTrees && !Contains(obstacles, "tree")) stage.Fail("the map has trees, so objRef needs a tree template");
    if (!weather.empty() && !ParseEnum<EFFECT>(weather)) stage.Fail(fmt::format("there is no effect '{}'", weather));
    if (map == MAPENUM::TRN_052 && stage["bossRate"].AsInt() != 0) stage.Fail("the tutorial may have no bosses");
    if (FromValue<MAP_TYPE>(stage["mapType"]) == MAP_TYPE::TOWER &&
        (stage["spawnIdSub1"].AsInt() != 0 || stage["spawnIdSub2"].AsInt() != 0)) {
        stage.Fail("a tower sets spawnId only: each further group would repeat the wave");
    }
}

}  // namespace gf::content
