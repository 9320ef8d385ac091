/*
 * Decides whether a gift row is due for the current player. Both public checks start with
 * IsForPlayerToday, and for a daily gift TakeDailyId then writes the day's id into giftId. Read
 * giftId of a daily gift only after a check has passed.
 */
#include "data/sheets/MGifts.h"

#include <algorithm>

#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "engine/base/Strings.h"

namespace gf {

bool MGifts::IsPassValidate(const std::vector<int>& receivedList) {
    if (!IsForPlayerToday() || !Schedule::IsInWindow(dailyGift, giftFrom, giftTo)) return false;
    // Must come before the search, or a daily gift would be looked up under an earlier id.
    if (dailyGift == 1 && !TakeDailyId()) return false;
    return std::ranges::find(receivedList, giftId) == receivedList.end();
}

bool MGifts::IsTodayDailyGift() { return IsForPlayerToday() && dailyGift == 1 && TakeDailyId(); }

bool MGifts::IsForPlayerToday() const {
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    if (!user || user->userName.empty()) return false;
    return (EqualsIgnoringCase(userId, "all") || userId == user->userId) && Schedule::RunsToday(active, dayCode);
}

bool MGifts::TakeDailyId() {
    const std::optional<int> today = dailyGiftId();
    if (today) giftId = *today;
    return today.has_value();
}

}  // namespace gf
