#pragma once

#include "engine/base/Enum.h"

namespace gf {

/// The local databases, in the order they are opened. Their files bear these names.
ENUM(DB_LIST, Master, Player, Patch, AssetMaster, Player2);

}  // namespace gf
