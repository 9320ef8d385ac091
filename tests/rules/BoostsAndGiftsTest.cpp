/*
 * Covers what the player is given and what the player spends: boosts from adverts, gems, and
 * gifts. The tests go through the rule classes and then read the result back from the tables, the
 * saved data or the current percentages. Time is set by hand, because boosts run out after an hour
 * and some gifts come once a day. Two tests break the writes to a table to see that a failed write
 * is reported as a refusal.
 */
#include "data/gift/DbHelperGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "online/web/WebApiManager.h"
#include "rules/GiftSys.h"
#include "rules/StoreHelper.h"
#include "rules/boost/AdsManager.h"
#include "rules/boost/Products.h"
#include "rules/boost/StoreSys.h"
#include "support/LiveTest.h"

namespace gf {
namespace {

using testing::SizeIs;
using Rewards = LiveTest;

// Reads the list again on each call, so a test sees the gifts as they are at that moment.
Rows<TUserGift> Waiting() { return DbHelperGift::Instance()->GetTUserGiftList(); }

TEST_F(Rewards, OnlyAWatchedAdvertStartsABoostWhoseHourOutlastsARestart) {
    const auto ads = launch->Add<AdsManager>();
    RunFrames();
    const auto start = [] { NonProductExpPlus::Instance()->ActivateAfterAds(); };
    ads->ShowAds(start);
    ads->HandleShowResult(AdvertResult::skipped);
    RunSeconds(8);
    // The skipped advert leaves the rate at 250. Only the advert that runs to its end below adds
    // 50.
    EXPECT_EQ(StoreSys::Instance()->CurrentExpPercent(), 250);

    ads->ShowAds(start);
    RunSeconds(8);
    EXPECT_EQ(StoreSys::Instance()->CurrentExpPercent(), 300);

    const DateTime started = DateTime(NonProductExpPlus::Instance()->startTick());
    // Stands in for a restart: the boost object is deleted and the options are emptied before they
    // are loaded. The start time can then only come from the save.
    NonProductExpPlus::DeleteInstance();
    PlayingDataSaveManager::Instance()->pData = {};
    PlayingDataSaveManager::Instance()->Load();
    SetTime(started.AddSeconds(3589.5));
    // Of the 3600 seconds 10.5 are left, and the half is cut off.
    EXPECT_EQ(NonProductExpPlus::Instance()->TimeLeft(), 10);
    EXPECT_TRUE(NonProductExpPlus::Instance()->IsShowIcon());
    EXPECT_FALSE(NonProductGoldPlus::Instance()->HasEffect());
    SetTime(started.AddSeconds(3601));
    EXPECT_FALSE(NonProductExpPlus::Instance()->HasEffect());
    // The boost is over, but the percentage still has its old value. It is worked out anew only by
    // Reload.
    EXPECT_EQ(StoreSys::Instance()->CurrentExpPercent(), 300);
    StoreSys::Instance()->Reload();
    EXPECT_EQ(StoreSys::Instance()->CurrentExpPercent(), 250);
}

TEST_F(Rewards, FreeGemsAreSpentFirstAndOnlyWhenTheWriteSucceeds) {
    SetTable("TWallets", "id,freeGem,payGem\n1,4,20");
    StoreHelper& store = *StoreHelper::Instance();
    // Takes the 4 free gems and then 6 of the 20 paid ones, which leaves 0 and 14. That is why the
    // 15 below is refused.
    EXPECT_TRUE(store.UseGem(10));
    for (const int refused : {15, 0, -1}) EXPECT_FALSE(store.UseGem(refused));
    BreakWritesTo("TWallets");
    // The write fails, so the gem must stay in the wallet: 14 paid gems are left, not 13.
    EXPECT_FALSE(store.UseGem(1));
    TakeErrors();
    EXPECT_EQ(Owned().GetWallet()->freeGem, 0);
    EXPECT_EQ(Owned().GetWallet()->payGem, 14);
}

TEST_F(Rewards, LevelAndSpecialGiftsComeWhenDue) {
    GiftSys& gifts = *GiftSys::Instance();
    // Level 12 brings nothing, level 15 one gift and level 10 two more, so the list grows from 0
    // to 1 and then to 3.
    EXPECT_FALSE(gifts.AddLevelUpGift(12));
    EXPECT_TRUE(gifts.AddLevelUpGift(15));
    EXPECT_THAT(Waiting(), SizeIs(1));
    EXPECT_TRUE(gifts.AddLevelUpGift(10));
    EXPECT_THAT(Waiting(), SizeIs(3));
    for (const bool isFirst : {true, false}) {
        EXPECT_EQ(gifts.AddDailySpecialGift(DAILY_SPECIAL_GIFT::SHARE), isFirst);
        EXPECT_EQ(gifts.Add1TimesSpecialGift(_1TIME_GIFT::APP_REVIEW), isFirst);
    }
    EXPECT_EQ(Waiting().at(1)->giftId, 20050199);
    // On the next day the daily gift may be added again.
    SetTime(DateTime(2020, 5, 2, 12));
    EXPECT_TRUE(gifts.IsDailySpecialGiftAddable(DAILY_SPECIAL_GIFT::SHARE));
    BreakWritesTo("TUserGifts");
    EXPECT_FALSE(gifts.AddDailySpecialGift(DAILY_SPECIAL_GIFT::SHARE));
    TakeErrors();
}

TEST_F(Rewards, TheSheetsDailyGiftArrivesOnceADayAtAnHourlyCheck) {
    launch->Add<WebApiManager>();
    GiftSys::bufferTime = -1;
    LoadSheets({{"MGifts",
                 "id;1,userId;all,active;1,dailyGift;1,dailyGiftCode;01,dayCode;ALL,giftFrom;0,giftTo;24,giftType;0,"
                 "giftCount;50\n"}});
    // The second check on the first day adds nothing. On the next day 13:30 falls in the same hour
    // of the clock as the last check, so the new gift arrives only at 14:30.
    const struct {
        DateTime now;
        size_t waiting;
    } checks[] = {{DateTime(2020, 5, 1, 12, 30), 1},
                  {DateTime(2020, 5, 1, 13, 30), 1},
                  {DateTime(2020, 5, 2, 13, 30), 1},
                  {DateTime(2020, 5, 2, 14, 30), 2}};
    for (const auto& check : checks) {
        SetTime(check.now);
        RunToEnd(GiftSys::Instance()->DoCheckGift());
        EXPECT_THAT(Waiting(), SizeIs(check.waiting));
    }
}

}  // namespace
}  // namespace gf
