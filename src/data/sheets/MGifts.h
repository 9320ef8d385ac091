#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/sheets/Schedule.h"
#include "data/sheets/SpreadSheetModelBase.h"

namespace gf {

/// A gift handed out through the sheet.
struct MGifts : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MGifts";

    int id = 0;
    /// A daily gift takes the id of the day whenever it passes.
    int giftId = 0;
    /// "all", or one player's.
    std::string userId;
    std::string title, titleEng, detail, detailEng;
    std::string dailyGiftCode, dayCode, giftFrom, giftTo;
    int giftType = 0, targetId = 0, giftCount = 0, active = 0, dailyGift = 0, noExpire = 0;
    FIELDS(id, giftId, userId, title, titleEng, detail, detailEng, dailyGiftCode, dayCode, giftFrom, giftTo, giftType,
           targetId, giftCount, active, dailyGift, noExpire)

    const std::string& Title() const { return InCurrentLanguage(title, titleEng); }
    const std::string& Detail() const { return InCurrentLanguage(detail, detailEng); }
    /// None when the code makes it too long.
    std::optional<int> dailyGiftId() const { return Schedule::IdOfToday("yyMMdd", dailyGiftCode); }

    /// It is due now and not among the stored gift ids.
    bool IsPassValidate(const std::vector<int>& receivedList);
    /// At whatever hour.
    bool IsTodayDailyGift();

private:
    bool IsForPlayerToday() const;
    bool TakeDailyId();
};

}  // namespace gf
