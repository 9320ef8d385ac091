/*
 * Decides whether a boss row applies now, scales its health by level, words the time left, and
 * shows or sends its rewards. IsPassValidate comes first: it stores the day's id in bossId, which
 * SendBonus uses for its key, and it proves that bossTo parses before GetTimeLeftText unwraps it.
 * Showing and sending both pick the reward through JoinBonus and KillBonus, so they agree as long
 * as currentLv stays the same.
 */
#include "data/sheets/MDailyBosses.h"

#include <cstdint>

#include "core/ExClass.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMonster.h"
#include "data/sheets/Schedule.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "rules/GiftSys.h"

namespace gf {
namespace {

constexpr int64_t kHpPerLevel = 10'000'000;

}  // namespace

bool MDailyBosses::IsPassValidate() {
    if (!Schedule::RunsToday(active, dayCode) || !Schedule::IsInWindow(dailyBoss, bossFrom, bossTo)) return false;
    // The date takes eight digits, so a three-digit bossCode makes eleven, more than 32 bits hold.
    // The row then fails and bossId keeps its old value.
    const std::optional<int> today = dailyBoss == 1 ? Schedule::IdOfToday("yyyyMMdd", bossCode) : bossId;
    if (today) bossId = *today;
    return today.has_value();
}

int64_t MDailyBosses::GetHP(int level) const {
    // With baseHp 100, statusMultiplier 0.5 and level 2 this is 1000 * 1 = 1000. The rest is 100 +
    // 10,000,000 + 20,000,000, so the boss has 30,001,100.
    const float scaled = static_cast<float>(int64_t{baseHp} * 10) * (statusMultiplier * static_cast<float>(level));
    // The other terms stay far inside 64 bits; the product is a sheet's to choose, so the sum stops at the limit.
    const int64_t rest = int64_t{baseHp} + kHpPerLevel + level * kHpPerLevel;
    int64_t hp = 0;
    // A sum overflows only when both terms have the same sign, so the sign of the rest tells which
    // limit was passed.
    if (__builtin_add_overflow(ToInt<int64_t>(scaled), rest, &hp)) return rest < 0 ? INT64_MIN : INT64_MAX;
    return hp;
}

std::string MDailyBosses::GetTimeLeftText() const {
    const DateTime now = Schedule::Now();
    const DateTime end =
        dailyBoss == 1 ? now.Date().AddHours(ParseInt(bossTo).value()) : DateTime::Parse(bossTo).value();
    const TimeSpan left = end - now;
    const int hours = ToInt(left.TotalHours());
    // The largest unit that fits wins: 50 hours left are shown as 2 days, 5 hours as hours.
    const auto [count, unit] = left.Days() >= 1 ? std::pair(left.Days(), MTEXT_NUM::UI_COMMON_Days)
                               : hours > 0      ? std::pair(hours, MTEXT_NUM::UI_COMMON_Hours)
                                                : std::pair(ToInt(left.TotalMinutes()), MTEXT_NUM::UI_COMMON_Mins);
    return Format(ExClass::Text(MTEXT_NUM::UI_BOSS_timeleft), ToText(count) + ExClass::Text(unit));
}

Routine MDailyBosses::JoinReward(PicturesCallback res, TextCallback rewardText) const {
    return ShowReward(JoinBonus(), /*textNeedsIcon=*/false, std::move(res), std::move(rewardText));
}

Routine MDailyBosses::KillReward(PicturesCallback res, TextCallback rewardText) const {
    return ShowReward(KillBonus(), /*textNeedsIcon=*/true, std::move(res), std::move(rewardText));
}

// Static, with its parameters by value, so the coroutine holds no pointer to the row while it
// waits between frames.
Routine MDailyBosses::ShowReward(Reward reward, bool textNeedsIcon, PicturesCallback res, TextCallback rewardText) {
    const TUserGift gift = TUserGift::Of(reward.type, reward.value);
    co_await NextFrame();
    const SpritePtr icon = gift.IconSprite();
    co_await NextFrame();
    const SpritePtr frame = gift.FrameSprite();
    // A kill reward without an icon gets no text, a join reward gets it regardless. The pictures
    // are handed over in both cases.
    if (icon || !textNeedsIcon) rewardText(RewardString(reward.type, reward.value));
    res({icon, frame});
}

std::string MDailyBosses::RewardString(GIFT_TYPE gifttype, int giftVal) {
    switch (gifttype) {
        case GIFT_TYPE::COIN: return Format("{0} x{1}", ExClass::Text(MTEXT_NUM::UI_Coin), giftVal);
        case GIFT_TYPE::GEM: return Format("{0} x{1}", ExClass::Text(MTEXT_NUM::UI_Gem), giftVal);
        case GIFT_TYPE::EXP: return Format("Exp x{0}", giftVal);
        default: return TUserGift::Of(gifttype, giftVal).GetName();
    }
}

bool MDailyBosses::SendBonus() const {
    // The key is looked up by boss and level, and an empty one stops the gift here.
    const std::string key = DbHelperGift::Instance()->GetBonus(bossId, currentLv);
    return !key.empty() && SendReward(MTEXT_NUM::UI_BOSS_BossChallengeReward, JoinBonus(), key);
}

void MDailyBosses::SendKillBonus() const { SendReward(MTEXT_NUM::UI_BOSS_BossKillReward, KillBonus(), ""); }

MDailyBosses::Reward MDailyBosses::JoinBonus() const {
    if (currentLv % 2 == 0) return {static_cast<GIFT_TYPE>(joinBonus1Type), joinBonus1Id};
    return {static_cast<GIFT_TYPE>(joinBonus2Type), joinBonus2Id};
}

bool MDailyBosses::SendReward(MTEXT_NUM title, Reward reward, const std::string& key) const {
    // The detail text names the monster, so an unknown useMonsterId sends nothing.
    const auto monster = DbHelperMaster::Instance()->GetMMonsterById(useMonsterId);
    if (!monster) return false;
    const std::string detail = Format(ExClass::Text(MTEXT_NUM::UI_BOSS_BossRewardDetail), currentLv, monster->name());
    return GiftSys::Instance()->AddGift(ExClass::Text(title), detail, reward.type, reward.value, key);
}

}  // namespace gf
