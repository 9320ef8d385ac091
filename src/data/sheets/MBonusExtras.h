#pragma once

#include <string>

#include "data/sheets/SpreadSheetModelBase.h"

namespace gf {

/// A timed bonus event.
struct MBonusExtras : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MBonusExtras";

    int id = 0;
    std::string dayCode, bonusFrom, bonusTo;
    int dailyBonus = 0, active = 0;
    /// In percent: the extra experience and drops, and the whole damage factor (150 deals half as much again).
    int expExtra = 0, dropExtra = 0, dmgExtra = 0;
    FIELDS(id, dayCode, bonusFrom, bonusTo, dailyBonus, active, expExtra, dropExtra, dmgExtra)

    /// What the player gains, as "EXP+50%  /DMG+50%  ".
    std::string BonusText() const;
    /// Whole minutes until it ends. Only for a row that is valid now.
    int EndInMin() const;
    /// At whatever hour.
    bool IsTodayDailyBonus() const;
    bool IsPassValidate() const;
};

}  // namespace gf
