#pragma once

#include "content/maps/MapPlan.h"
#include "content/maps/MapRecipe.h"

namespace gf::content {

/// The description of the map's object, as a template holds it. `extraChildren` maps names to further objects.
Value DescribeMap(const MapPlan& plan, const MapRecipe& recipe, const Value& theme, const Value& propTable,
                  const Value& extraChildren);

/// The map from above, a few pixels to a cell, as PNG bytes.
std::string SketchMap(const MapPlan& plan, const Value& theme);

/// A map of values, written in one expression.
Value MapOf(std::initializer_list<Value::Entry> entries);

}  // namespace gf::content
