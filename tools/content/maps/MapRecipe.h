#pragma once

#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/base/Value.h"

namespace gf::content {

/// The spawn name that every map has.
inline constexpr const char* kMainSpawn = "main";

struct Exit {
    std::string name;
    MAPENUM toMap{};
    std::string toSpawn;
    int plusMonLevel = 0;
};

ENUM(Water, none, pond, lake, river, sea);

/// One line of content/maps/world.csv.
struct MapRecipe {
    /// Throws ValueError.
    explicit MapRecipe(const Value& row);

    const Exit* FindExit(std::string_view name) const;

    Value row;
    MAPENUM map{};
    std::string theme, plan;
    int size = 0, seed = 0;
    Water water = Water::none;
    std::vector<Exit> exits;
    std::vector<std::string> npcs;
};

const MapRecipe* FindRecipe(const std::vector<MapRecipe>& world, MAPENUM map);

/// Gives each exit that names no spawn the warp by which its destination leads back. Throws ValueError.
void JoinExits(MapRecipe& recipe, const std::vector<MapRecipe>& world);

/// A map's number or name. Throws ValueError when there is no such map.
MAPENUM ReadMapId(const std::string& text, const Value& where);

}  // namespace gf::content
