#pragma once

#include "content/Build.h"

namespace gf::content {

/// Packs the theme, the scenes and the templates.
void BuildTemplates(Build& build);

/// Loads each scene and template as the game would. Templates under "shared/" are checked where they are included.
void CheckTemplates(Build& build);

}  // namespace gf::content
