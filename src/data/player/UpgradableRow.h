#pragma once

#include <optional>

#include "core/SplitValue.h"

namespace gf {

/// What an owned card and an owned piece of equipment have in common.
struct UpgradableRow {
    static constexpr int kRankUpLevel = 10;

    int id = 0;
    /// 0 when obtained and after each rank-up.
    int_ level;
    /// The number of rank-ups.
    int_ reborn;
    bool isEquip = false, isStorage = false;

    virtual ~UpgradableRow() = default;

    bool isMaxRank() const {
        const int limit = MasterMaxRebirth().value_or(0);
        return limit != 0 && reborn >= limit;
    }
    bool IsRankUpAble() const { return level == kRankUpLevel && !isMaxRank(); }

protected:
    /// None without a master row; 0 for no limit.
    virtual std::optional<int> MasterMaxRebirth() const = 0;

    int CurrentReborn() const {
        if (!MasterMaxRebirth()) return 0;
        return isMaxRank() ? *MasterMaxRebirth() : reborn.value();
    }
};

}  // namespace gf
