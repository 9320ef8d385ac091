#pragma once

#include "content/maps/MapPlan.h"
#include "content/maps/MapRecipe.h"

namespace gf::content {

/// Whether the plan is one that is grown from a recipe (field, cave or halls) rather than laid out by hand.
bool IsGrownPlan(const std::string& plan);

/// The same recipe always gives the same map. Throws ValueError.
MapPlan GrowMap(const MapRecipe& recipe, const Value& propTable);

}  // namespace gf::content
