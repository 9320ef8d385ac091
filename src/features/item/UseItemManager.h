#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"

namespace gf {

/// Uses the player's items, and changes maps.
class UseItemManager : public MonoSingleton<UseItemManager> {
public:
    /// Takes one egg from the stack and gives the row id of the character that hatched.
    static std::optional<int> OpenEgg(int TPlayerItemId);

    /// Loads the game scene anew, on that map and at the warp of that name. Without `plusLevel` the dungeon level bonus
    /// lasts only into a dungeon or a boss map.
    void WarpToAny(MAPENUM toMap, std::string toSpawn, std::optional<int> plusLevel = {});
};

}  // namespace gf
