#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "data/sheets/Schedule.h"
#include "data/sheets/SpreadSheetModelBase.h"

namespace gf {

/// A gacha that favours some featured prizes for a while.
struct MPickupGachas : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MPickupGachas";

    int active = 0, id = 0;
    /// The percent chance that a draw is a featured prize.
    int pickupRate = 0;
    /// In gems.
    int price = 0;
    std::string name, nameEng;
    /// Short dates.
    std::string gachaFrom, gachaTo;
    int gachaType = 0;
    /// The box whose odds the other draws follow.
    int baseGachaItemId = 0;
    /// The featured ids, separated by "|".
    std::string pickupData;
    int showId1 = 0, showId2 = 0, showId3 = 0, showId4 = 0;
    FIELDS(active, id, pickupRate, price, name, nameEng, gachaFrom, gachaTo, gachaType, baseGachaItemId, pickupData,
           showId1, showId2, showId3, showId4)

    const std::string& name_() const { return InCurrentLanguage(name, nameEng); }
    GACHA_TYPE GachaType() const { return static_cast<GACHA_TYPE>(gachaType); }
    // These throw for a date that does not exist, which a valid row never has.
    DateTime from() const { return Schedule::ShortDate(gachaFrom).value(); }
    DateTime to() const { return Schedule::ShortDate(gachaTo).value(); }
    /// It is offered through 23:59:59 of its last day.
    bool IsPassValidate() const {
        return active == 1 && Schedule::IsBetweenShortDates(gachaFrom, gachaTo, {kTicksPerDay - kTicksPerSecond});
    }
};

}  // namespace gf
