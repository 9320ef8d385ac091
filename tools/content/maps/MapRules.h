#pragma once

#include <map>
#include <set>

#include "content/Build.h"
#include "content/maps/MapPlan.h"
#include "content/maps/MapRecipe.h"

namespace gf::content {

/// The rules for one finished map. Throws a ValueError that names its recipe.
void CheckPlan(const MapPlan& plan, const MapRecipe& recipe, MAP_TYPE type);

/// Every map has a recipe and can be reached, except for the two that only the game itself sends the player to.
/// `npcWarps` holds the maps that each map's NPCs lead to.
void CheckRoutes(Build& build, const std::vector<MapRecipe>& world, const std::multimap<MAPENUM, MAPENUM>& npcWarps);

/// Levels rise away from the first town: no map with monsters lies only behind a stronger one.
void CheckLevels(Build& build, const std::vector<MapRecipe>& world, const std::multimap<MAPENUM, MAPENUM>& npcWarps,
                 const std::map<MAPENUM, Value>& stages);

/// What a stage row asks of the map's templates. Throws ValueError.
void CheckStage(const Build& build, const Value& stage, MAPENUM map, bool hasTrees);

}  // namespace gf::content
