/*
 * Turns a row of the world table into a MapRecipe and links the recipes to one another. The
 * constructor splits the exits and NPCs into words and throws at the first mistake, so a recipe
 * that exists has at least one exit and no two of one name. JoinExits looks destinations up in the
 * whole list, so it has to wait until that list is read.
 */
#include "content/maps/MapRecipe.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

std::vector<std::string> Words(const Value& cell) {
    std::vector<std::string> words = Split(cell.AsText(), ' ');
    std::erase(words, "");
    return words;
}

/// NAME>MAP, then perhaps :SPAWN, then perhaps a level step such as +1.
Exit ReadExit(std::string text, const Value& row) {
    Exit exit;
    // The step is cut off first, so no exit or spawn name may hold a plus or minus. From
    // top>5:btm-2 come the name top, map 5, the spawn btm and a step of -2.
    if (const size_t sign = text.find_first_of("+-"); sign != text.npos) {
        const std::optional<int> step = ParseInt(text.substr(sign + 1));
        if (!step) row.Fail(fmt::format("'{}' has a level step that is no number", text));
        exit.plusMonLevel = text[sign] == '-' ? -*step : *step;
        text.erase(sign);
    }
    const std::vector<std::string> ends = Split(text, '>');
    if (ends.size() != 2) row.Fail(fmt::format("the exit '{}' is not written NAME>MAP", text));
    const std::vector<std::string> target = Split(ends[1], ':');
    exit.name = ends[0];
    exit.toMap = ReadMapId(target[0], row);
    if (target.size() > 1) exit.toSpawn = target[1];
    return exit;
}

}  // namespace

MAPENUM ReadMapId(const std::string& text, const Value& where) {
    const std::optional<int> number = ParseInt(text);
    const std::optional<MAPENUM> map = number ? static_cast<MAPENUM>(*number) : ParseEnum<MAPENUM>(text);
    // A number is cast unchecked, so the membership test is what rejects one that no map has.
    if (!map || !IsEnumMember(*map)) where.Fail(fmt::format("there is no map '{}'", text));
    return *map;
}

MapRecipe::MapRecipe(const Value& row)
    : row(row),
      map(ReadMapId(row["map"].AsText(), row)),
      theme(row["theme"].AsText()),
      plan(row["plan"].AsText()),
      size(row["size"].AsInt()),
      seed(row["seed"].AsInt()),
      npcs(Words(row["npcs"])) {
    if (row.Find("water")) water = FromValue<Water>(row["water"]);
    for (const std::string& word : Words(row["exits"])) {
        Exit exit = ReadExit(word, row);
        if (FindExit(exit.name)) row.Fail(fmt::format("two exits are called '{}'", exit.name));
        exits.push_back(std::move(exit));
    }
    if (exits.empty()) row.Fail("the map has no warp");
}

const Exit* MapRecipe::FindExit(std::string_view name) const {
    const auto found = std::ranges::find(exits, name, &Exit::name);
    return found == exits.end() ? nullptr : &*found;
}

const MapRecipe* FindRecipe(const std::vector<MapRecipe>& world, MAPENUM map) {
    const auto found = std::ranges::find(world, map, &MapRecipe::map);
    return found == world.end() ? nullptr : &*found;
}

void JoinExits(MapRecipe& recipe, const std::vector<MapRecipe>& world) {
    for (Exit& exit : recipe.exits) {
        const std::string name = EnumName(exit.toMap);
        const MapRecipe* target = FindRecipe(world, exit.toMap);
        if (!target) recipe.row.Fail(name + " has no recipe");
        if (exit.toSpawn.empty()) {
            // The first exit leading back wins: if the target lists btm and then left, both to
            // this map, the player arrives at btm. From the target's exits only names and
            // destinations are read, so the recipes can be joined in any order.
            const auto back = std::ranges::find(target->exits, recipe.map, &Exit::toMap);
            if (back == target->exits.end())
                recipe.row.Fail(name + " does not lead back, so the exit must name a spawn");
            exit.toSpawn = back->name;
        } else if (exit.toSpawn != kMainSpawn && !target->FindExit(exit.toSpawn)) {
            recipe.row.Fail(fmt::format("{} has no spawn '{}'", name, exit.toSpawn));
        }
    }
}

}  // namespace gf::content
