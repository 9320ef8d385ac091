#pragma once

#include "content/Build.h"

namespace gf::content {

/// Makes the five databases of the package's folder Db from content/tables (the read-only ones, which ship encrypted)
/// and content/player (what a new player starts with).
void MakeDatabases(Build& build);

}  // namespace gf::content
