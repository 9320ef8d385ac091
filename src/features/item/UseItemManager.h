#pragma once

#include <optional>

namespace gf {

/// Uses the player's items.
class UseItemManager {
public:
    /// Takes one egg from the stack and gives the row id of the character that hatched.
    static std::optional<int> OpenEgg(int TPlayerItemId);
};

}  // namespace gf
