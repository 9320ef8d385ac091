#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"
#include "engine/FreshStart.h"

namespace gf {

struct MGifts;
struct TUserGift;

/// The value is the gift's id.
enum class _1TIME_GIFT { APP_REVIEW = 2'100'000'000 };
/// The value follows the date in the gift's id.
enum class DAILY_SPECIAL_GIFT { SHARE = 99 };

/// Puts rewards into the gift box. Each Add answers false when nothing was stored.
class GiftSys : public MonoSingleton<GiftSys> {
public:
    /// The main character's level at which the player is first asked for a review.
    static constexpr int kFirstReviewLevel = 7;
    /// The hour of the last gift check.
    static inline int bufferTime = -1;
    static inline const KeptForGood keptForGood_{[] { bufferTime = -1; }};
    /// Whether the last check found a daily gift that the login board has not shown; none before the first.
    std::optional<bool> ShowLoginBonus;

    /// The gift that a row of the sheet hands out.
    static TUserGift FromSheet(const MGifts& row);
    /// Once in each hour of the clock, copies the gifts that are due from the sheet and refreshes the event bonuses.
    Routine DoCheckGift();
    void CheckGift() { StartRoutine(DoCheckGift()); }
    /// Asks for a store review, once ever, when the player has got far enough.
    Routine CheckAppReview();

    bool Is1TimeslGiftAddable(_1TIME_GIFT gift) const;
    bool Add1TimesSpecialGift(_1TIME_GIFT gift);
    bool IsDailySpecialGiftAddable(DAILY_SPECIAL_GIFT gift) const;
    bool AddDailySpecialGift(DAILY_SPECIAL_GIFT gift);
    bool AddLevelUpGift(int lv);
    /// Stores a gift that never expires under the next free id: `val` coins, gems or points of experience, or one
    /// piece with that id. `extraValidate` is the key of a one-time reward.
    bool AddGift(const std::string& title, const std::string& detail, GIFT_TYPE giftType, int val,
                 const std::string& extraValidate = "");

private:
    void fetchGiftData();
};

}  // namespace gf
