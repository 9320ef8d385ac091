#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "engine/object/Component.h"

namespace gf {

/// A spot that sends the main character to another map. Every map change reloads the game scene, and the static
/// fields carry the destination across.
class WarpPoint : public Component {
public:
    /// Emptied when that map has loaded.
    static inline std::optional<MAPENUM> NextMap;
    /// The level of the current stage.
    static inline int NextMapLv = 1;
    /// The name of the warp to arrive at; "any" picks one. Emptied once used.
    static inline std::string NextSpawnPoint;
    /// An exact place to arrive at instead. Emptied once used.
    static inline std::optional<Vec2> OverrideWarpPoint;
};

}  // namespace gf
