#pragma once

#include "content/Build.h"

namespace gf::content {

/// Checks content/sheets and writes each tab twice: for the server to serve, and as the game's shipped copy.
void MakeSheets(Build& build);

}  // namespace gf::content
