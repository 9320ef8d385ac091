#pragma once

#include "content/maps/MapPlan.h"
#include "content/maps/MapRecipe.h"

namespace gf::content {

/// Follows a file of content/maps/layouts. Throws ValueError.
MapPlan LayOutMap(const MapRecipe& recipe, const Value& layout, const Value& propTable);

}  // namespace gf::content
