/*
 * Stores gifts in the player's box, claims them, and checks what reaches the wallet, items, cards
 * and equipment and what stays in the box. Gift gives each one the same creation time, noon on 1
 * May 2020, and tests that need a later day move the clock with SetTime. The later tests go
 * through the sources that fill the box: rows of the gift sheet, daily bosses, and GiftSys, which
 * numbers its own gifts.
 */
#include "data/gift/DbHelperGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/MGifts.h"
#include "rules/GiftSys.h"
#include "support/LiveTest.h"

namespace gf {
namespace {

using enum GIFT_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kPotion = 23;
constexpr int kEgg = 10001;

class GiftBox : public LiveTest {
protected:
    void SetUp() override {
        LiveTest::SetUp();
        // A hundred coins and empty tables, so that whatever is counted later came from a gift.
        SetTable("TWallets", "id,coin\n1,100");
        for (const char* table : {"TPlayerItems", "TPlayerCards", "TPlayerEquipments"}) SetTable(table, "id");
        PlayingDataSaveManager::Instance()->pData.EggOn = false;
    }

    static DbHelperGift& Box() { return *DbHelperGift::Instance(); }

    static TUserGift Gift(int id, GIFT_TYPE type, int target, int count) {
        TUserGift gift = TUserGift::Of(type, target);
        gift.giftId = id;
        gift.count = count;
        gift.createDate = "2020-05-01 12:00:00";
        return gift;
    }
};

TEST_F(GiftBox, EachKindIsGrantedOnce) {
    const TUserGift gifts[] = {Gift(1, COIN, 0, 50),   Gift(2, GEM, 0, 4),       Gift(3, ITEM, kPotion, 3),
                               Gift(4, ITEM, kEgg, 3), Gift(5, EQUIPMENT, 1, 2), Gift(6, CARD, 1, 2)};
    for (const TUserGift& gift : gifts) {
        EXPECT_TRUE(Box().AddTUserGift(gift));
        EXPECT_TRUE(Box().AnyGift());
        EXPECT_TRUE(Box().TakeGift(gift.giftId));
        // A claimed gift stays known as claimed, so asking again grants nothing.
        EXPECT_FALSE(Box().TakeGift(gift.giftId));
        EXPECT_FALSE(Box().AnyGift());
    }
    EXPECT_EQ(Owned().GetWallet()->coin, 150);
    EXPECT_EQ(Owned().GetWallet()->freeGem, 4);
    // Three potions share one row with a count of 3, while three eggs take a row each.
    EXPECT_EQ(Owned().CountStockItem(kPotion), 1);
    EXPECT_EQ(Owned().LeftItem(kPotion)->tPlayerData->count, 3);
    EXPECT_EQ(Owned().CountStockItem(kEgg), 3);
    EXPECT_THAT(Owned().GetAllEquipment(), SizeIs(2));
    EXPECT_THAT(Owned().GetAllCard(), SizeIs(2));
}

TEST_F(GiftBox, AGiftOfNothingIsNotStored) {
    // A count of zero, an item id that no sheet row has, and a type that can't be granted: each is
    // refused on the way in.
    for (const TUserGift& gift : {Gift(1, COIN, 0, 0), Gift(2, ITEM, 987654, 1), Gift(3, GIFT_TYPE{6}, 1, 1)}) {
        EXPECT_FALSE(Box().AddTUserGift(gift));
    }
    EXPECT_THAT(Box().GetGiftIdList(), IsEmpty());
}

TEST_F(GiftBox, AFailedGrantKeepsTheGiftAndAVanishedItemDropsIt) {
    Box().AddTUserGift(Gift(1, COIN, 0, 50));
    Box().AddTUserGift(Gift(2, ITEM, kPotion, 1));
    // Leaves item 1 as the only item, so the potion already in the box no longer exists.
    SetTable("MItems", "itemId\n1");
    BreakWritesTo("TWallets");
    // The wallet can't be written, so the gift stays and can be claimed once writing works again.
    EXPECT_FALSE(Box().TakeGift(1));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // Fails as well, but no later attempt could succeed, so this gift leaves the box and logs
    // nothing.
    EXPECT_FALSE(Box().TakeGift(2));
    ASSERT_THAT(Box().GetTUserGiftList(), SizeIs(1));
    EXPECT_EQ(Box().GetTUserGiftList()[0]->giftId, 1);
}

TEST_F(GiftBox, GiftsWaitNinetyDaysUnlessUnlimited) {
    TUserGift unlimited = Gift(2, GEM, 0, 1);
    unlimited.noLimit = true;
    Box().AddTUserGift(Gift(1, GEM, 0, 1));
    Box().AddTUserGift(unlimited);
    // Ninety days to the minute after noon on 1 May: 30 more days in May, 30 in June and 30 in
    // July. At the limit the gift is still there; one minute later it is gone.
    SetTime(DateTime(2020, 7, 30, 12));
    ASSERT_THAT(Box().GetTUserGiftList(), SizeIs(2));
    EXPECT_EQ(Box().GetTUserGiftList()[0]->giftId, 2);
    SetTime(DateTime(2020, 7, 30, 12, 1));
    EXPECT_FALSE(Box().TakeGift(1));
    EXPECT_THAT(Box().GetTUserGiftList(), SizeIs(1));
    EXPECT_THAT(Box().GetGiftIdList(), ElementsAre(2));
}

TEST_F(GiftBox, CleaningKeepsWhateverCouldBeClaimedAgain) {
    for (const int id : {7, 8, 10500, 10501, 20043001, 20050101, 2100000000}) {
        TUserGift gift = Gift(id, GEM, 0, 1);
        gift.isRecieved = id != 8;
        gift.extraValidate = id == 10501 ? "bossjoin_7_3" : "";
        Box().AddTUserGift(gift);
    }
    // The ids passed in are kept, so 7 stays although it was claimed. 8 stays because it is
    // unclaimed, 10501 for its extraValidate text, and 20050101 as today's daily gift. The claimed
    // 10500 and yesterday's 20043001 are removed.
    Box().DeleteTUserGift({7});
    EXPECT_THAT(Box().GetGiftIdList(), ElementsAre(7, 8, 10501, 20050101, 2100000000));
    // The box already holds bossjoin_7_3, so level 3 has no bonus left; level 4 still gets its
    // key.
    EXPECT_EQ(Box().GetBonus(7, 3), "");
    EXPECT_EQ(Box().GetBonus(7, 4), "bossjoin_7_4");
}

TEST_F(GiftBox, ASheetGiftReachesItsNamedPlayersOnceADay) {
    MGifts row{.userId = "ALL",
               .dailyGiftCode = "01",
               .dayCode = "ALL",
               .giftFrom = "6",
               .giftTo = "24",
               .active = 1,
               .dailyGift = 1};
    EXPECT_TRUE(row.IsPassValidate({}));
    // The id is among those already received, so the same day's gift is not offered twice.
    EXPECT_FALSE(row.IsPassValidate({20050101}));
    SetTime(DateTime(2020, 5, 2, 5));
    // Five o'clock lies before giftFrom, although the row is still the gift of the day.
    EXPECT_FALSE(row.IsPassValidate({}));
    EXPECT_TRUE(row.IsTodayDailyGift());
    // The id is built from the date and the row's code: 20, 05, 02 and then 01. A new day
    // therefore gives a new gift.
    EXPECT_EQ(row.giftId, 20050201);

    row.userId = "someone else";
    EXPECT_FALSE(row.IsTodayDailyGift());
    row.userId = Owned().GetCurrentUserData()->userId;
    EXPECT_TRUE(row.IsTodayDailyGift());
    // A player without a name gets no daily gift, even when the row carries their own id.
    Owned().UpdateName("");
    EXPECT_FALSE(row.IsTodayDailyGift());
}

TEST_F(GiftBox, ABossPaysForJoiningOnceALevelAndForEveryKill) {
    MDailyBosses boss{.bossId = 7,
                      .useMonsterId = 1,
                      .joinBonus1Type = 2,
                      .joinBonus1Id = kPotion,
                      .joinBonus2Type = 0,
                      .joinBonus2Id = 5000,
                      .killBonusType = 1,
                      .killBonusId = 9,
                      .currentLv = 4};
    EXPECT_TRUE(boss.SendBonus());
    EXPECT_FALSE(boss.SendBonus());
    // The levels take turns: 4 paid the first bonus, 5 pays the second, and 6 comes back to the
    // first, which by then names an unknown item and so sends nothing.
    boss.currentLv = 5;
    EXPECT_TRUE(boss.SendBonus());
    boss.SendKillBonus();
    boss.SendKillBonus();
    boss.currentLv = 6;
    boss.joinBonus1Id = 987654;
    EXPECT_FALSE(boss.SendBonus());

    std::vector<std::tuple<GIFT_TYPE, int, int>> stored;
    for (const auto& gift : Box().GetGiftFullList()) stored.emplace_back(gift->GiftType(), gift->targetId, gift->count);
    // For coins and gems the bonus id is the amount and the target stays 0, whereas an item's id
    // is the target and the count is 1.
    EXPECT_EQ(stored, (decltype(stored){{ITEM, kPotion, 1}, {COIN, 0, 5000}, {GEM, 0, 9}, {GEM, 0, 9}}));
}

TEST_F(GiftBox, GameGiftIdsWrapRoundAndSkipThoseInUse) {
    Box().AddTUserGift(Gift(10000, GEM, 0, 1));
    // The last number before the wrap. The next one starts again at 10000, which is taken, so the
    // new gift gets 10001.
    PlayingDataSaveManager::Instance()->pData.currentGiftLevelId = 17'999'999;
    EXPECT_TRUE(GiftSys::Instance()->AddGift("title", "detail", GEM, 1));
    EXPECT_THAT(Box().GetGiftIdList(), ElementsAre(10000, 10001));

    Box().AddTUserGift(Gift(10004, GEM, 0, 1));
    Box().AddTUserGift(Gift(18'000'001, GEM, 0, 1));
    PlayingDataSaveManager::Instance()->DestroyComponentNow();
    // A fresh start works the number out from the box: one past 10004, the highest below the wrap.
    // The id 18000001 lies beyond the range and is left out.
    EXPECT_EQ(launch->Add<PlayingDataSaveManager>()->pData.currentGiftLevelId, 10005);
}

}  // namespace
}  // namespace gf
