/*
 * Turns a map's layout, a tree of named sections, into a MapPlan. Section names are checked before
 * anything is built, so a misspelt one fails instead of being passed over. Ground and hunting
 * shapes go onto the plan first, then warps, doors, props and NPCs are added, each together with
 * the value that it was read from.
 */
#include "content/maps/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/Fields.h"

namespace gf::content {
namespace {

// A new section has to be listed here as well as read below, or every layout that uses it is
// refused.
constexpr std::string_view kSections[] = {"size",  "woods", "ground", "hunting",  "main",    "edges",
                                          "doors", "props", "npcs",   "counters", "children"};

Ground ReadGround(const Value& name) {
    static const std::map<std::string, Ground> kinds = {
        {"grass", Ground::grass}, {"road", Ground::road},   {"paving", Ground::paving},
        {"water", Ground::water}, {"cliff", Ground::cliff},
    };
    const auto found = kinds.find(name.AsText());
    if (found == kinds.end()) name.Fail(fmt::format("'{}' is no kind of ground", name.AsText()));
    return found->second;
}

Cell ReadCell(const Value& value) { return FromValue<Vec2>(value); }

// Calls `visit` through the plan for the squares of one shape. The keys are tried in the order
// box, disc, line and the first one present decides; the radius plays no part for a box.
void InShape(MapPlan& plan, const Value& shape, const MapPlan::Visit& visit) {
    const float radius = shape["radius"].AsFloat();
    if (const Value* box = shape.Find("box")) {
        const auto corners = FromValue<std::array<Vec2, 2>>(*box);
        plan.InBox(corners[0], corners[1], visit);
    } else if (const Value* disc = shape.Find("disc")) {
        plan.InDisc(FromValue<Vec2>(*disc), radius, visit, shape["rough"].AsFloat());
    } else if (const Value* line = shape.Find("line")) {
        plan.AlongLine(FromValue<std::vector<Vec2>>(*line), radius, visit);
    } else {
        shape.Fail("a shape is a box, a disc or a line");
    }
}

}  // namespace

MapPlan LayOutMap(const MapRecipe& recipe, const Value& layout, const Value& propTable) {
    for (const auto& [name, section] : layout.entries()) {
        if (std::ranges::count(kSections, name) == 0) section.Fail(fmt::format("a layout has no '{}'", name));
    }
    if (layout["size"].AsInt() <= 0) layout.Fail("the layout needs a size");
    MapPlan plan(layout["size"].AsInt(), recipe.seed, propTable);
    for (const Value& shape : layout["ground"].items())
        InShape(plan, shape, MapPlan::Paint(ReadGround(shape["paint"])));
    // The shapes run in the order of the list and each sets the code outright, so where two
    // overlap the later one counts.
    for (const Value& shape : layout["hunting"].items())
        InShape(plan, shape, [code = shape["code"].AsInt()](MapPlan::Square& square) { square.spawnCode = code; });

    plan.AddWarp({kMainSpawn, ReadCell(layout["main"]), ReadCell(layout["main"])});
    for (const auto& [name, along] : layout["edges"].entries()) plan.AddEdgeWarp(name, along.AsInt(), along);
    for (const auto& [name, door] : layout["doors"].entries())
        plan.AddDoor(name, {door["prop"].AsText(), ReadCell(door["at"]), door["sign"].AsText()}, door);
    for (const auto& [name, places] : layout["props"].entries()) {
        for (const Value& place : places.items()) plan.AddProp({name, ReadCell(place)}, place);
    }

    for (const auto& [name, place] : layout["npcs"].entries()) plan.AddNpc({name, ReadCell(place)}, place);
    const std::vector<Value>& counters = layout["counters"].items();
    // Blamed on the recipe's row, since that is where the NPCs are listed. It also keeps the loop
    // below within `counters`.
    if (recipe.npcs.size() > counters.size()) recipe.row.Fail("the layout has too few counters for these NPCs");
    // NPCs take counters by position, the first NPC at the first counter. With 2 NPCs and 3
    // counters the third stays free.
    for (size_t i = 0; i < recipe.npcs.size(); ++i) plan.AddNpc({recipe.npcs[i], ReadCell(counters[i])}, counters[i]);
    return plan;
}

}  // namespace gf::content
