/*
 * Reads the YAML and CSV sources of maps and NPCs, checks them against each other, and adds a
 * template for each NPC and map, with a contact sheet of sketches at the end. Run fills the shared
 * tables in turn: NPCs, layouts, stages, then the recipes of the world. Routes and levels are
 * checked once the recipes are joined. Only then are the maps built in parallel, by a const method
 * that just reads those tables.
 */
#include "content/maps/Maps.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/art/Pictures.h"
#include "content/maps/Layout.h"
#include "content/maps/MapRules.h"
#include "content/maps/MapTemplate.h"
#include "content/maps/Npcs.h"
#include "content/maps/Wilds.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/Yaml.h"
#include "field/map/GroundGenerate.h"
#include "field/npc/NPCGenerator.h"

namespace gf::content {
namespace {

/// Raise it whenever the same recipe would give another map, or be judged otherwise.
constexpr int kMapsVersion = 2;
constexpr int kSketchHeight = 200;

class MapsStep {
public:
    // Load reads through build_, so build_ must stay declared before themes_ and props_: members
    // are set up in the order of their declaration.
    explicit MapsStep(Build& build)
        : build_(build), themes_(Load("maps/themes.yaml")), props_(Load("maps/props.yaml")) {}

    void Run();

private:
    Value Load(const std::string& source) const { return ParseYaml(build_.Read(source), "content/" + source); }
    void NeedPicture(const std::string& sprite, const Value& where);
    void NeedRows(const std::vector<Value>& ids, const std::string& table, const std::string& column);
    void BuildNpc(const std::string& name, const Value& entry);
    const Value& LayoutOf(const MapRecipe& recipe) const;
    void AddNpcWarps(const MapRecipe& recipe, std::multimap<MAPENUM, MAPENUM>& warps) const;
    LabelledPicture BuildMap(const MapRecipe& recipe) const;

    Build& build_;
    const Value themes_, props_;
    // By file name without its extension, which is what a recipe's plan names.
    std::map<std::string, Value> layouts_;
    std::map<std::string, NpcScript> npcs_;
    std::map<MAPENUM, Value> stages_;
};

void MapsStep::NeedPicture(const std::string& sprite, const Value& where) {
    if (!build_.HasAsset("resources", sprite + ".png")) build_.Error(where, "there is no picture " + sprite);
}

void MapsStep::NeedRows(const std::vector<Value>& ids, const std::string& table, const std::string& column) {
    const std::vector<Value>& rows = build_.Table("tables/" + table + ".csv");
    for (const Value& id : ids) {
        if (std::ranges::none_of(rows, [&](const Value& row) { return row[column].AsInt() == id.AsInt(); }))
            build_.Error(id, fmt::format("{} has no row with {} {}", table, column, id.AsInt()));
    }
}

void MapsStep::BuildNpc(const std::string& name, const Value& entry) {
    // The script is parsed before it is stored. An entry that throws leaves nothing in npcs_, and
    // a recipe that names it then fails in AddNpcWarps.
    const NpcScript& script = npcs_.emplace(name, NpcScript(entry)).first->second;
    const std::string sprite = "field/npc/" + entry["look"].AsText();
    NeedPicture(sprite, entry);
    NeedRows(script.shops, "MShops", "shopId");
    NeedRows(script.missions, "MMissions", "missionId");
    const Value description = MapOf({{"include", "shared/map/npc"},
                                     {"with", MapOf({{"look", sprite}})},
                                     {"NPC", MapOf({{"npcData", script.firstStep}})}});
    build_.AddAsset("resources", NPCGenerator::kTemplateFolder + name + ".yaml", ToJson(description));
}

/// Null for a map that is grown.
const Value& MapsStep::LayoutOf(const MapRecipe& recipe) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const Value none;
    if (IsGrownPlan(recipe.plan)) return none;
    const auto found = layouts_.find(recipe.plan);
    if (found == layouts_.end()) recipe.row.Fail(fmt::format("there is no layout '{}'", recipe.plan));
    return found->second;
}

void MapsStep::AddNpcWarps(const MapRecipe& recipe, std::multimap<MAPENUM, MAPENUM>& warps) const {
    const auto add = [&](const std::string& name, const Value& where) {
        const auto npc = npcs_.find(name);
        if (npc == npcs_.end()) where.Fail(fmt::format("there is no NPC '{}'", name));
        for (const MAPENUM map : npc->second.warps) warps.emplace(recipe.map, map);
    };
    for (const std::string& name : recipe.npcs) add(name, recipe.row);
    // A layout names further NPCs by its keys. A wrong one is reported at its place in the layout,
    // not at the recipe's row.
    for (const auto& [name, place] : LayoutOf(recipe)["npcs"].entries()) add(name, place);
}

LabelledPicture MapsStep::BuildMap(const MapRecipe& recipe) const {
    const Value &theme = themes_[recipe.theme], &layout = LayoutOf(recipe);
    if (theme.IsNull()) recipe.row.Fail(fmt::format("there is no theme '{}'", recipe.theme));
    if (!stages_.contains(recipe.map)) recipe.row.Fail("MStages has no row for this map");
    const Value& stage = stages_.at(recipe.map);
    const float woods = (layout.IsNull() ? theme : layout)["woods"].AsFloat();
    CheckStage(build_, stage, recipe.map, woods > 0);

    // Deferred, so that no plan is made before a Cached call asks for one. Template and sketch
    // each make their own, which works because the same recipe gives the same map.
    const auto makePlan = [&] {
        MapPlan plan = layout.IsNull() ? GrowMap(recipe, props_) : LayOutMap(recipe, layout, props_);
        plan.Finish(woods);
        CheckPlan(plan, recipe, FromValue<MAP_TYPE>(stage["mapType"]));
        return plan;
    };
    // The key must hold whatever the plan, its checks and the template depend on, or an old result
    // could be served after a change. Of the stage only mapType counts, since makePlan reads
    // nothing else of it.
    std::string key = fmt::format("map {} {}", kMapsVersion, stage["mapType"].AsText());
    for (const Value* source : {&recipe.row, &theme, &layout, &props_}) key += ToJson(*source);
    // Exits are joined against the whole world, so toSpawn goes in beside the recipe's own row.
    for (const Exit& exit : recipe.exits) key += exit.toSpawn + " ";

    const std::string name = ToLower(EnumName(recipe.map));
    build_.AddAsset("resources", GroundGenerate::kTemplateFolder + name + ".yaml", build_.Cached(key, [&] {
        return ToJson(DescribeMap(makePlan(), recipe, theme, props_, layout["children"]));
    }));
    // The prefix keeps the PNG apart from the template, whose key is otherwise the same.
    return {name, build_.Cached("sketch " + key, [&] { return SketchMap(makePlan(), theme); })};
}

void MapsStep::Run() {
    for (const auto& [name, prop] : props_.entries()) NeedPicture(prop["sprite"].AsText(), prop);
    const Value npcs = Load("maps/npcs.yaml");
    for (const Value::Entry& npc : npcs.entries()) build_.Attempt([&] { BuildNpc(npc.key, npc.value); });
    for (const std::string& source : build_.Sources("maps/layouts", ".yaml"))
        layouts_[Path(source).stem().string()] = Load(source);
    // When two rows share an id, the later one stays.
    for (const Value& row : build_.Table("tables/MStages.csv")) stages_[FromValue<MAPENUM>(row["id"])] = row;

    std::vector<MapRecipe> world;
    std::multimap<MAPENUM, MAPENUM> npcWarps;
    for (const Value& row : build_.Table("maps/world.csv")) build_.Attempt([&] { world.emplace_back(row); });
    // A second loop, because JoinExits needs the whole world. The two attempts are separate so
    // that a failed join does not hide a wrong NPC name.
    for (MapRecipe& recipe : world) {
        build_.Attempt([&] { JoinExits(recipe, world); });
        build_.Attempt([&] { AddNpcWarps(recipe, npcWarps); });
    }
    CheckRoutes(build_, world, npcWarps);
    CheckLevels(build_, world, npcWarps, stages_);

    std::vector<LabelledPicture> sketches(world.size());
    // Each task writes only its own slot, so the vector has its full size beforehand and needs no
    // lock, and the sketches keep the order of the recipes.
    build_.ParallelFor(world.size(), [&](size_t i) { sketches[i] = BuildMap(world[i]); });
    std::erase_if(sketches, [](const LabelledPicture& sketch) { return sketch.png.empty(); });
    WriteContactSheet(build_, "maps", sketches, kSketchHeight);
}

}  // namespace

void BuildMaps(Build& build) { MapsStep(build).Run(); }

}  // namespace gf::content
