#pragma once

#include <cstdint>
#include <memory>

namespace gf {

struct MDailyBosses;

/// The daily-boss menu. It owns the state of the battle, which the rest of the game reads.
class UI_BossMenu {
public:
    /// The boss being fought, if any.
    static inline std::shared_ptr<MDailyBosses> bossData;
    /// From the join until the result panel is left.
    static inline bool IsBattlingBoss = false;
    /// What the player has dealt in this battle.
    static inline int64_t totalDmg = 0;
};

}  // namespace gf
