#pragma once

#include "content/Build.h"

namespace gf::content {

/// Packs the theme, the scenes and the templates.
void BuildTemplates(Build& build);

/// Loads each scene and template as the game would. Templates under "shared/" are checked where they are included.
void CheckTemplates(Build& build);

/// The field sorts an obstacle's parts onto its row by their names: `down` goes beneath the row, `img` and `fade…` on
/// it, and `top` is the crown that a leaning stage sizes. A part of any other name would be drawn out of that order.
/// Looks at each obstacle that tables/MStages.csv names.
void CheckObstacles(Build& build);

}  // namespace gf::content
