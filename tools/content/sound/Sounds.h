#pragma once

#include "content/Build.h"

namespace gf::content {

/// Renders content/sound into the sound bundles, and checks that sound ids and clips match one to one.
void BuildSounds(Build& build);

}  // namespace gf::content
