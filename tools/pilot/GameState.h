#pragma once

#include "engine/base/Value.h"

namespace gf::pilot {

/// What the `state` command shows. A name is left out while the game has no such thing.
Value GameState();

}  // namespace gf::pilot
