/*
 * Sells cards and items in bulk through the menus and checks the total shown, the coins paid and
 * the rows left over. Select marks the rows, and a tap on bulkok then sells them, after a question
 * if something valuable is among them.
 */
#include "InventoryTest.h"

namespace gf {
namespace {

class BulkSell : public InventoryTest {
protected:
    void Select(const std::vector<int>& rows) {
        Play("tap bulksell");
        for (const int row : rows) Play("tap " + CellOf(row) + "/sellgroup");
    }
};

TEST_F(BulkSell, WornCardsAreLockedARareOneAsksFirstAndTheTotalIsPaid) {
    ReachLobby();
    const int worn = GiveCard(2), common = GiveCard(1), good = GiveCard(3), rare = GiveCard(4), spared = GiveCard(2);
    Owned().EquipCard(worn, true);
    EnterYard();
    Open(&UIManager::OpenCardMenu);

    // The spared card is tapped twice, which unmarks it, and the worn one is locked. The other
    // three make 6010, so the 150 coins become 6160.
    Select({worn, common, spared, good, rare, spared});
    Play("await " + CellOf(worn) + "/lock 0.1");
    EXPECT_EQ(TextOf("pricetext"), "Total: 6010");
    Do("tap bulkok\nsee valuable 2\nwait 1\ntap alert_menu/no");
    EXPECT_EQ(Coins(), 150);
    Do("tap bulkok\nsee valuable 2\nwait 1\ntap alert_menu/yes");
    EXPECT_EQ(TextOf("coin_text"), "6,160");
    EXPECT_EQ(ListedRows(), (std::vector{1, worn, spared}));

    Select({spared});
    Do("tap bulkok");
    EXPECT_EQ(Coins(), 6260);
}

TEST_F(BulkSell, OnlyWhatIsStillOwnedIsPaidForAndAFailedPaymentSellsNothing) {
    ReachLobby();
    const int orange = Owned().GetItem(2, 10, false), honey = Owned().GetItem(3, 1, false);
    const int mint = Owned().GetItem(5, 1, false);
    EnterYard();
    Open(&UIManager::OpenItemMenu);

    Select({orange, honey});
    // The honey is gone and 7 of the 10 oranges are used after the marking, so 3 are paid at 40
    // each.
    Owned().DeleteItem(honey);
    Owned().UseItem(orange, 7);
    Do("tap bulkok");
    EXPECT_EQ(Coins(), 150 + 3 * 40);

    Select({mint});
    BreakWritesTo("TWallets");
    Do("allow \"disk full\"\ntap bulkok");
    EXPECT_EQ(ListedRows(), (std::vector{1, 2, mint}));
}

TEST_F(BulkSell, AHugeTotalStopsAtTheCap) {
    ReachLobby();
    const int honey = Owned().GetItem(3, 20'000'000, false), milk = Owned().GetItem(4, 20'000'000, false);
    EnterYard();
    Open(&UIManager::OpenItemMenu);
    Select({honey, milk});
    // The cap also covers the purse: the 150 coins already there add nothing to it.
    EXPECT_EQ(TextOf("pricetext"), "Total: 2100000000");
    Do("tap bulkok");
    EXPECT_EQ(Coins(), 2'100'000'000);
}

}  // namespace
}  // namespace gf
