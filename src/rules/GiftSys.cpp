/*
 * Fills the gift box from several sources: due rows of the gift sheet, one-time and daily gem
 * gifts, and rewards made on the spot, such as those for a level. Whether a gift was already given
 * is judged by the ids in the box, so the sources use different kinds of id: the sheet's own, a
 * fixed one, a dated one, or a saved running counter. DoCheckGift leads to fetchGiftData, which
 * also decides whether the login board opens.
 */
#include "rules/GiftSys.h"

#include "features/boss/UI_BossMenu.h"

#include <algorithm>

#include "app/Settings.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/gift/DbHelperGift.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MGifts.h"
#include "data/sheets/Schedule.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "field/map/Map.h"
#include "field/map/MapData.h"
#include "online/InternetStatus.h"
#include "online/web/WebApiManager.h"
#include "rules/CharacterParameter.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using ExClass::Text;

constexpr int kSpecialGiftGems = 5;

constexpr struct {
    int everyLevels;
    MTEXT_NUM detail;
    GIFT_TYPE type;
    int value;
} kLevelGifts[] = {
    {5, UI_ALERT_MSG_LevelUpBonusGem, GIFT_TYPE::ITEM, 23},
    {10, UI_ALERT_MSG_LevelUpBonusCoin, GIFT_TYPE::COIN, 10000},
};

// Sheet gifts and the review question need both a connection and a trusted clock; the special
// gifts themselves ask only for the clock.
bool IsLive() { return InternetStatus::Instance()->IsOnline() && Schedule::IsTimeTrusted(); }

bool IsStored(int giftId) {
    return std::ranges::count(DbHelperGift::Instance()->GetGiftFullList(), giftId, &TUserGift::giftId) > 0;
}

// Ids run from minNormalGiftId to maxNormalGiftId - 1, then start over, and those still in the box
// are skipped. The counter is saved before the gift is stored, so an id is used up even if storing
// fails.
int TakeNextGiftId() {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    int& id = saves->pData.currentGiftLevelId;
    do {
        id = id >= Define::maxNormalGiftId - 1 ? Define::minNormalGiftId : id + 1;
    } while (IsStored(id));
    saves->Save();
    return id;
}

// Six date digits followed by the two-digit value, so SHARE ends in 99 and gets a new id each day.
// value() needs a result, hence both callers test IsTimeTrusted first.
int TodaysId(DAILY_SPECIAL_GIFT gift) { return Schedule::IdOfToday("yyMMdd", ToText(gift, "00")).value(); }

TUserGift NewGift(int id, std::string title, std::string detail, GIFT_TYPE type, int value) {
    TUserGift gift = TUserGift::Of(type, value);
    gift.giftId = id;
    gift.title = std::move(title);
    gift.detail = std::move(detail);
    gift.noLimit = true;
    gift.createDate = Schedule::Now().ToString(Define::dateFormat);
    return gift;
}

bool AddGems(int id, MTEXT_NUM title, MTEXT_NUM detail) {
    return DbHelperGift::Instance()->AddTUserGift(
        NewGift(id, Text(title), Text(detail), GIFT_TYPE::GEM, kSpecialGiftGems));
}

void ShowLog(const std::string& line) {
    if (const auto hud = SubMenuManager::Instance()) hud->ShowLogMessage(line);
}

}  // namespace

TUserGift GiftSys::FromSheet(const MGifts& row) {
    // The sheet writes a line break as a backslash and an n. The 0 only fills the parameter:
    // target, count and expiry are taken from the row below.
    TUserGift gift = NewGift(row.giftId, ReplaceAll(row.Title(), "\\n", "\n"), ReplaceAll(row.Detail(), "\\n", "\n"),
                             static_cast<GIFT_TYPE>(row.giftType), 0);
    gift.targetId = row.targetId;
    gift.count = row.giftCount;
    gift.noLimit = row.noExpire == 1;
    return gift;
}

Routine GiftSys::DoCheckGift() {
    co_await WaitUntil([] { return InternetStatus::Instance()->IsReady(); });
    if (!IsLive() || Schedule::Now().Hour() == bufferTime) co_return;
    // Set only once the check goes ahead: a call made offline leaves the hour open, so a later
    // call within it still fetches.
    bufferTime = Schedule::Now().Hour();
    fetchGiftData();
    WebApiManager::Instance()->ExtraBonusCheck();
}

void GiftSys::fetchGiftData() {
    DbHelperGift& box = *DbHelperGift::Instance();
    // Read before ShowLoginBonus is assigned below, since an empty value is what marks the first
    // check.
    const bool isFirstCheck = !ShowLoginBonus.has_value();
    const std::vector<int> stored = box.GetGiftIdList();
    std::vector<TUserGift> due;
    std::vector<int> sheetIds;
    bool hasDailyGift = false;
    for (const auto& row : CsvReaderHelper::Instance()->giftList()) {
        if (row->IsPassValidate(stored)) {
            due.push_back(FromSheet(*row));
            hasDailyGift |= row->dailyGift == 1;
        }
        sheetIds.push_back(row->giftId);
    }
    box.DeleteTUserGift(sheetIds);
    for (const TUserGift& gift : due) box.AddTUserGift(gift);

    ShowLoginBonus = hasDailyGift;
    const Ref<Map> map = MapData::Instance()->CurrentMap;
    // The first check opens the board even without a daily gift. On TRN_052 it stays closed and
    // the flag keeps the result for later.
    if ((isFirstCheck || hasDailyGift) && IsLive() && map && map->currentMap != MAPENUM::TRN_052) {
        ShowLoginBonus = false;
        if (const auto hud = SubMenuManager::Instance()) hud->ShowLoginBonus(0);
    }
}

Routine GiftSys::CheckAppReview() {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    if (saves->pData.isAppReviewed) co_return;
    co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
    if (GameMainController::ReadyPlayer()->charparam()->lv < kFirstReviewLevel) co_return;
    // A question would eat into the boss's minute. The way back to town loads the field again, which asks.
    if (UI_BossMenu::IsBattlingBoss) co_return;
    if (!Is1TimeslGiftAddable(_1TIME_GIFT::APP_REVIEW) || !IsLive()) co_return;

    const auto review = WhileAlive([this] {
        Device::OpenWebPage(Settings::Current().storePage);
        Add1TimesSpecialGift(_1TIME_GIFT::APP_REVIEW);
    });
    GlobalMenuManager::Instance()->ShowAlert(Text(UI_ALERT_MSG_ReviewBonusQuestion), "", nullptr, review, [] {});
    // Set as soon as the question is shown, whatever the answer. The early returns above leave it
    // unset, so the question can still come up at a later call.
    saves->pData.isAppReviewed = true;
    saves->Save();
}

bool GiftSys::Is1TimeslGiftAddable(_1TIME_GIFT gift) const {
    return Schedule::IsTimeTrusted() && !IsStored(static_cast<int>(gift));
}

bool GiftSys::Add1TimesSpecialGift(_1TIME_GIFT gift) {
    return Is1TimeslGiftAddable(gift) &&
           AddGems(static_cast<int>(gift), UI_ALERT_MSG_ReviewBonus, UI_ALERT_MSG_ReviewBonusDetail);
}

bool GiftSys::IsDailySpecialGiftAddable(DAILY_SPECIAL_GIFT gift) const {
    return Schedule::IsTimeTrusted() && !IsStored(TodaysId(gift));
}

bool GiftSys::AddDailySpecialGift(DAILY_SPECIAL_GIFT gift) {
    return IsDailySpecialGiftAddable(gift) &&
           AddGems(TodaysId(gift), UI_ALERT_MSG_ScreentshotBonus, UI_ALERT_MSG_ScreentshotBonusDetail);
}

bool GiftSys::AddLevelUpGift(int lv) {
    bool stored = false;
    for (const auto& gift : kLevelGifts) {
        // Level 10 matches both entries and yields two gifts under two ids, level 15 only the
        // first, level 7 none.
        if (lv % gift.everyLevels != 0) continue;
        ShowLog(Text(UI_ALERT_MSG_LevelUpBonus) + " " + Text(UI_COMMON_Get));
        ShowLog(Text(gift.detail));
        stored = AddGift(Text(UI_ALERT_MSG_LevelUpBonus), Text(gift.detail), gift.type, gift.value);
    }
    return stored;
}

bool GiftSys::AddGift(const std::string& title, const std::string& detail, GIFT_TYPE giftType, int val,
                      const std::string& extraValidate) {
    TUserGift gift = NewGift(TakeNextGiftId(), title, detail, giftType, val);
    gift.extraValidate = extraValidate;
    return DbHelperGift::Instance()->AddTUserGift(gift);
}

}  // namespace gf
