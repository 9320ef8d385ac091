#pragma once

#include "content/Build.h"

namespace gf::content {

/// Turns content/maps into the templates of every map and NPC, with contact sheets. See docs/maps.md.
void BuildMaps(Build& build);

}  // namespace gf::content
