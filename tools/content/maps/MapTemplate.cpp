/*
 * Writes a finished plan out in two forms: DescribeMap builds the tree of values for the map's
 * template, and SketchMap draws a small PNG. Both read the plan without changing it, and need
 * Finish to have run, since closed cells and trees come from there. DescribeMap also copies the
 * spawns that exits lead to, so JoinExits must come before it.
 */
#include "content/maps/MapTemplate.h"

#include <algorithm>

#include "engine/assets/Bitmap.h"
#include "engine/base/Fields.h"
#include "field/map/IntGrid.h"
#include "field/map/MapData.h"

namespace gf::content {
namespace {

constexpr float kAmbienceSpacing = 9;
constexpr float kGlitterSpacing = 4.5f;
constexpr int kSketchPixelsPerCell = 3;

Value Place(Cell cell) { return ToValue(std::array{cell.x, cell.y}); }

/// Those of the cells that pass the test, less any that lie near one already chosen.
std::vector<Cell> Spread(const MapPlan& plan, float spacing, const std::function<bool(Cell)>& test) {
    // Takes cells greedily in the order of the plan, up each column from the left, so the same
    // plan gives the same choice. Two chosen cells may be exactly the spacing apart, but no
    // nearer.
    std::vector<Cell> chosen;
    for (const Cell& cell : plan.cells()) {
        const auto isNear = [&](Cell other) { return Distance(Vec2(cell), Vec2(other)) < spacing; };
        if (test(cell) && std::ranges::none_of(chosen, isNear)) chosen.push_back(cell);
    }
    return chosen;
}

int CellCode(const MapPlan& plan, Cell cell) {
    const MapPlan::Square& square = plan[cell];
    // Blocked comes first, because a tree or the closing of unreachable ground may have taken a
    // square that still has a spawn code. Roads, paving and bridges without a code end up as kept
    // clear even when nothing reserved them.
    if (!plan.IsWalkable(cell)) return IntGrid::kBlocked;
    if (square.spawnCode != 0) return square.spawnCode;
    const bool grassy = square.ground == Ground::grass || square.ground == Ground::lush;
    return grassy && !square.keptClear ? IntGrid::kFree : IntGrid::kKeptClear;
}

Value DescribeGrid(const MapPlan& plan, const MapRecipe& recipe, const Value& theme) {
    IntGrid grid(plan.size(), plan.size());
    for (const Cell& cell : plan.cells()) grid(cell.x, cell.y) = CellCode(plan, cell);
    Value map = MapOf({{"currentMap", EnumName(recipe.map)},
                       {"mapSize", plan.size()},
                       {"allowLight", theme["lit"].AsBool()},
                       {"mapSerializeData", ToValue(grid)}});

    // These stay null until something is appended, so a map without trees or sounds leaves the
    // keys out.
    Value trees, ambience;
    for (const Cell& tree : plan.trees) trees.Append(MapOf({{"posi", Place(tree)}}));
    const auto addSources = [&](const Value& kind, float spacing, const std::function<bool(Cell)>& test) {
        if (kind.IsNull()) return;
        for (const Cell& cell : Spread(plan, spacing, test))
            ambience.Append(MapOf({{"a", ToValue(FromValue<AMBIENT>(kind))}, {"posi", Place(cell)}}));
    };
    addSources(theme["landSound"], 2 * kAmbienceSpacing, [&](Cell cell) { return plan.IsWalkable(cell); });
    addSources(theme["waterSound"], kAmbienceSpacing / 2, [&](Cell cell) {
        // This picks the shore: water with something else among its eight neighbours. Off the map
        // the edge square is read again, so water running out over the border makes no shore
        // there.
        return plan[cell].ground == Ground::water && !plan.IsAll(Ground::water, cell - 1, cell + 1);
    });
    if (!trees.IsNull()) map.Set("treeData", trees);
    if (!ambience.IsNull()) map.Set("ambData", ambience);
    return map;
}

Value DescribeGround(const MapPlan& plan, const Value& theme) {
    Value rows, glitter = Value::List();
    // Rows are written from the top down, while y grows upwards: the first of 40 lines is y = 39.
    // Each letter is the value of the Ground itself.
    for (int y = plan.size() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < plan.size(); ++x) row += static_cast<char>(plan[{x, y}].ground);
        rows.Append(row);
    }
    // A glitter needs water two cells to each side and one above and below, a patch of 5 by 3.
    const auto isOpenWater = [&](Cell cell) { return plan.IsAll(Ground::water, cell - Cell(2, 1), cell + Cell(2, 1)); };
    for (const Cell& cell : Spread(plan, kGlitterSpacing, isOpenWater))
        glitter.Append(MapOf({{"name", "glitter"}, {"include", "shared/map/glitter"}, {"position", Place(cell)}}));
    return MapOf({{"include", "shared/map/" + theme["style"].AsText()},
                  {"with", theme["palette"]},
                  {"tag", "ground"},
                  {"Collider", MapOf({{"size", 3 * plan.size()}, {"offset", plan.size() / 2}})},
                  {"Terrain", MapOf({{"rows", rows}})},
                  {"children", glitter}});
}

Value DescribeWarps(const MapPlan& plan, const MapRecipe& recipe) {
    Value children, parts;
    for (const MapPlan::Warp& warp : plan.warps) {
        const Exit* exit = recipe.FindExit(warp.name);
        // The tutorial ends with a warp of its own, and may not be left sooner.
        const bool usable = exit && recipe.map != MAPENUM::TRN_052;
        // The spawn is placed relative to its warp: a warp at (20, 2) with its spawn at (20, 5)
        // gives (0, 3).
        Value object = MapOf({{"include", usable ? "shared/map/warp" : "shared/map/arrival"},
                              {"position", Place(warp.at)},
                              {"children", MapOf({{"spawn", MapOf({{"position", Place(warp.spawn - warp.at)}})}})}});
        if (exit) {
            object.Set("WarpPoint", MapOf({{"toMap", EnumName(exit->toMap)},
                                           {"toSpawn", exit->toSpawn},
                                           {"plusMonLevel", exit->plusMonLevel}}));
        }
        children.Set(warp.name, object);
        parts.Append(warp.name);
    }
    return MapOf({{"ObjectPart", MapOf({{"allBelow", false}, {"parts", parts}})}, {"children", children}});
}

Value DescribeProp(const MapPlan::Prop& prop, int mapSize, const Value& propTable) {
    const auto picture = [&](const std::string& name, Value position, int raise) {
        // A sign takes the order of its building's row, raised by one, so it is drawn over the
        // building without being sorted by its own height.
        const int order = MapData::RowOrder(mapSize, prop.at.y) + raise;
        return MapOf({{"name", name},
                      {"position", position},
                      {"SpriteRenderer", MapOf({{"sprite", propTable[name]["sprite"]}, {"sortingOrder", order}})}});
    };
    const auto above = [](const Value& height) { return ToValue(Vec2(0, height.AsFloat())); };
    Value object = picture(prop.name, Place(prop.at), 0), children;
    if (!prop.sign.empty()) children.Append(picture(prop.sign, above(propTable[prop.sign]["height"]), 1));
    if (const Value* height = propTable[prop.name].Find("light"))
        children.Append(MapOf({{"name", "light"}, {"include", "shared/map/light"}, {"position", above(*height)}}));
    if (!children.IsNull()) object.Set("children", children);
    return object;
}

}  // namespace

Value MapOf(std::initializer_list<Value::Entry> entries) {
    // Starts from a map so that an empty list gives an empty map and not null.
    Value map = Value::Map();
    map.entries() = entries;
    return map;
}

Value DescribeMap(const MapPlan& plan, const MapRecipe& recipe, const Value& theme, const Value& propTable,
                  const Value& extraChildren) {
    Value props = Value::List(), npcs = Value::Map();
    // Props form a list, in which names may repeat, while NPCs are keyed by name.
    for (const MapPlan::Prop& prop : plan.props) props.Append(DescribeProp(prop, plan.size(), propTable));
    for (const MapPlan::Npc& npc : plan.npcs)
        npcs.Set(npc.name, MapOf({{"position", Place(npc.at)}, {"NPCGenerator", MapOf({{"npcName", npc.name}})}}));

    Value children = MapOf({{"warp", DescribeWarps(plan, recipe)},
                            {"ground", DescribeGround(plan, theme)},
                            {"props", MapOf({{"children", props}})},
                            {"npc_ref", MapOf({{"children", npcs}})}});
    for (const auto& [name, child] : extraChildren.entries()) children.Set(name, child);
    return MapOf({{"Map", DescribeGrid(plan, recipe, theme)},
                  {"ObjectPart", MapOf({{"allBelow", false}, {"parts", ToValue(std::vector<std::string>{"warp"})}})},
                  {"children", children}});
}

std::string SketchMap(const MapPlan& plan, const Value& theme) {
    // The lookup below throws for a missing ground, so a new kind of Ground needs an entry here.
    static const std::map<Ground, const char*> kPaletteNames = {
        {Ground::grass, "grass"}, {Ground::lush, "lush"},   {Ground::road, "road"},   {Ground::paving, "paving"},
        {Ground::bridge, "road"}, {Ground::water, "water"}, {Ground::cliff, "cliff"},
    };
    const int side = plan.size() * kSketchPixelsPerCell;
    Bitmap sketch(side, side);
    const auto fill = [&](Cell cell, Color color) {
        for (int i = 0; i < kSketchPixelsPerCell * kSketchPixelsPerCell; ++i) {
            const Cell pixel = cell * kSketchPixelsPerCell + Cell(i % kSketchPixelsPerCell, i / kSketchPixelsPerCell);
            // Turns y over, so that the top of the map is the picture's row 0: with 40 cells the
            // side is 120, and y = 0 lands in row 119.
            sketch.At(pixel.x, side - 1 - pixel.y) = Pixel::From(color);
        }
    };
    for (const Cell& cell : plan.cells()) {
        const MapPlan::Square& square = plan[cell];
        Color color = FromValue<Color>(theme["palette"][kPaletteNames.at(square.ground)]);
        // Finish marks water as taken too, so it is left out here to keep lakes from being
        // darkened like blocked ground.
        if (square.ground == Ground::cliff || (square.taken && square.ground != Ground::water)) {
            color = Lerp(color, kBlack, 0.45f);
        } else if (square.spawnCode != 0 && plan.IsWalkable(cell) && (cell.x + cell.y) % 2 == 0) {
            // Tinting every other cell leaves the ground's own colour in view between.
            color = Lerp(color, kRed, 0.2f);
        }
        fill(cell, color);
    }
    // Drawn after the cells so that they are not painted over; an NPC on a warp's cell hides the
    // warp.
    for (const MapPlan::Warp& warp : plan.warps) fill(warp.at, Color{0, 0.3f, 1, 1});
    for (const MapPlan::Npc& npc : plan.npcs) fill(npc.at, kRed);
    return sketch.ToPng();
}

}  // namespace gf::content
