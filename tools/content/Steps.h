#pragma once

#include "content/Build.h"

namespace gf::content {

/// Makes the whole package and checks it. What is wrong ends up in the build's errors.
void BuildEverything(Build& build);

}  // namespace gf::content
