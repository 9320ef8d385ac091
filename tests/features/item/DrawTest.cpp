/*
 * Checks how odds are read, how a rank is drawn from them and which card comes out of a box. The
 * fixture replaces the sheets and player tables with a few rows, so each outcome can be worked out
 * by hand. Draws return ids of the player's card rows, which CardOf turns into card ids. A box
 * must be used up only when a prize was stored.
 */
#include <gmock/gmock.h>

#include "data/player/DbHelperPlayer.h"
#include "data/sheets/MPickupGachas.h"
#include "engine/base/Random.h"
#include "features/item/ItemHelper.h"
#include "features/item/UseItemManager.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

using namespace testing;

constexpr int kBox = 20001;

class Draws : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        SeedRandom(7);
        // Ranks 1, 3 and 6 have cards and rank 5 has none, which the cases below use to force a
        // draw without a prize.
        SetTable("MCards", "id,rank\n1,1\n2,1\n3,3\n4,3\n5,3\n6,6");
        SetTable("TPlayerCards", "id,cardId");
    }

    /// Gives the player two card boxes, as stack 1.
    static void OwnBoxes(const std::string& odds, const std::string& allowed = "") {
        SetTable("MItems", "itemId,type,cardRandom,allowCard\n20001,BOX," + odds + "," + allowed);
        SetTable("TPlayerItems", "id,itemId,count\n1,20001,2");
    }
    static int BoxesLeft() { return Owned().LeftItem(kBox)->tPlayerData->count; }
    static int CardOf(int rowId) { return Owned().GetSkillDataByTPlayerCardtId(rowId)->tPlayerData->cardId; }
};

TEST(RankOdds, BadPairsAreLeftOut) {
    // Only two pairs are whole. The others lack a number or a colon, or have a rank or chance of
    // zero. The result is ordered by rank, not by place in the text.
    EXPECT_THAT(ItemHelper::GetRandomBase(";5:3;x:9;4:0;0:7;2;3:101;"), ElementsAre(Pair(3, 101), Pair(5, 3)));
    EXPECT_EQ(UseItemManager::GetRandomResultRank("x:y"), 0);
}

TEST(RankOdds, EachRankIsTriedInTurnFromTheTopUntilOneWins) {
    SeedRandom(1);
    constexpr int kRolls = 60'000;
    std::map<int, double> shares;
    // A pass that no rank wins is repeated, so each share is its one-pass chance divided by the
    // total: for rank 6, 0.0198 / 0.7424 = 0.0267.
    for (int i = 0; i < kRolls; ++i) shares[UseItemManager::GetRandomResultRank("3:60;6:2;4:30;5:8")] += 1.0 / kRolls;
    // One pass gives 2/101, 99/101 x 8/101, and so on: 0.0198, 0.0776, 0.2681 and 0.3769, of a total of 0.7424.
    // Read as shares of 100 they would be 0.02, 0.08, 0.30 and 0.60.
    EXPECT_THAT(shares, ElementsAre(Pair(3, DoubleNear(0.5077, 0.008)), Pair(4, DoubleNear(0.3611, 0.008)),
                                    Pair(5, DoubleNear(0.1046, 0.005)), Pair(6, DoubleNear(0.0267, 0.003))));
}

TEST_F(Draws, ABoxGivesAnAllowedPrizeOfItsRankOrIsKept) {
    // A chance of 101 wins each time, since the roll is out of 101. Card 0 stands for no prize, in
    // which case both boxes must remain.
    const struct {
        const char *odds, *allowed;
        int card;
    } cases[] = {
        {"3:101", "4", 4}, {"6:101;3:101", "all", 6}, {"x:y", "2-4", 2},
        {"5:101", "", 0},  {"3:101", "1", 0},         {"3:101", "nonsense", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.odds) + " " + c.allowed);
        OwnBoxes(c.odds, c.allowed);
        const std::optional<int> row = UseItemManager::UseCard(1);
        EXPECT_EQ(row ? CardOf(*row) : 0, c.card);
        EXPECT_EQ(BoxesLeft(), c.card ? 1 : 2);
    }

    OwnBoxes("3:101");
    // With the prize impossible to store, the box must not be spent, and one error is reported.
    BreakWritesTo("TPlayerCards");
    EXPECT_EQ(UseItemManager::UseCard(1), std::nullopt);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(BoxesLeft(), 2);
}

TEST_F(Draws, AnEggOfAnUnknownSpeciesIsKept) {
    SetTable("MItems", "itemId,type,charId\n19999,EGG,9999");
    SetTable("TPlayerItems", "id,itemId,count\n1,19999,1");
    EXPECT_EQ(UseItemManager::OpenEgg(1), std::nullopt);
    EXPECT_EQ(Owned().CountStockItem(19999), 1);
}

TEST_F(Draws, FeaturedPrizesCountOnlyAtTheDrawnRankAndPassTheAllowList) {
    OwnBoxes("3:101", "3-3");
    // The box allows card 3 alone, yet featured card 5 of the same rank is given. Card 1 is
    // featured too but has rank 1, so it is passed over. With one forced top draw, card 6 comes
    // first and the other two fall back to card 3.
    const struct {
        int pickupRate;
        const char* featured;
        int forceMax;
        std::vector<int> cards;
    } cases[] = {
        {101, "|x|5|999|1", 0, {5, 5, 5}},
        {0, "5", 0, {3, 3, 3}},
        {101, "6", 1, {6, 3, 3}},
        {101, "", 1, {3, 3}},  // The box allows nothing of the top rank.
    };
    for (const auto& c : cases) {
        MPickupGachas gacha;
        gacha.baseGachaItemId = kBox;
        gacha.pickupRate = c.pickupRate;
        gacha.pickupData = c.featured;
        std::vector<int> cards = UseItemManager::DirectCard(gacha, 3, c.forceMax);
        // Replaces each row id with its card id in place, so the list can be compared with the
        // expected cards.
        std::ranges::transform(cards, cards.begin(), CardOf);
        EXPECT_EQ(cards, c.cards) << c.featured;
    }
}

}  // namespace
}  // namespace gf
