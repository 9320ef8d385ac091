/*
 * Checks what can be done with a stack of items and with a shop offer: selling, using up and
 * buying. Each test starts in the yard with a new player's ten syrups, 150 coins and 5 gems, and
 * compares those three amounts after the window has acted.
 */
#include "core/ObjectPart.h"
#include "detail/ItemDetailManager.h"
#include "engine/canvas/widgets/Slider.h"
#include "inventory/InventoryDataUI.h"
#include "support/DetailTest.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

/// Ten at first, worth 10 coins each and offered at 20.
constexpr int kSyrup = 1, kSyrupStack = 2;
constexpr int kPotionShop = 1230;

class ItemActions : public DetailTest {
protected:
    void SetUp() override { EnterYard(); }

    void OpenOffer(int coins, int gems) {
        const Record offer = Listed(SHOP, kSyrup, kPotionShop);
        // The prices are written into the record before the window opens, so each test can set its
        // own without touching the shop's data.
        offer->price = coins;
        offer->gem = gems;
        Open(offer);
    }
    // Notch 0 buys one, and from there each notch stands for five: 2 is ten and 20 is a hundred.
    static void Slide(int notch) { Part("buy_slider")->Get<Slider>()->SetValue(notch); }
    static int Gems() { return Owned().GetWallet()->AllGem(); }
    static bool IsShowing() { return ItemDetailManager::Instance()->IsShowingDetail(); }
};

TEST_F(ItemActions, AStackIsSoldWholeAndOnce) {
    SetCoins(0);
    Open(Listed(ITEM, kSyrupStack));
    EXPECT_EQ(TextOf("item_count_text"), "x 10");
    // Two clicks bring up two questions. Both are answered with yes, but only the first finds a
    // stack to sell.
    ClickTwice(Button("Sell"));
    Answer("for 80 coins?");
    Answer("for 80 coins?");
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Count(kSyrup), 0);
    EXPECT_FALSE(IsShowing());
}

TEST_F(ItemActions, AWindowOpensAndUnlocksThoughItsOpenerHasGone) {
    Wait(2);
    const Ref<Object> opener = Object::Create("opener");
    opener->Add<ObjectPart>()->StartRoutine(ItemDetailManager::Instance()->ShowDetailIE(Listed(ITEM, kSyrupStack)));
    // The routine was started on the opener, which is now switched off. The window must still
    // finish opening and lift the lock screen.
    opener->SetActive(false);
    Play("await detailMenu 3\ngone lock_menu 3");
}

TEST_F(ItemActions, UsingCountsDownAndTheLastOneClosesTheWindow) {
    // Using eight leaves two, so the first press reaches one, where the count is no longer shown,
    // and the second reaches none.
    Owned().UseItem(kSyrupStack, 8);
    Open(Listed(ITEM, kSyrupStack));
    Press("Use");
    EXPECT_EQ(Count(kSyrup), 1);
    EXPECT_FALSE(Part("item_count_text")->IsActive());
    Press("Use");
    EXPECT_EQ(Count(kSyrup), 0);
    EXPECT_FALSE(IsShowing());
}

TEST_F(ItemActions, APurchaseChargesBothPricesOnceAndTheSliderStartsAnew) {
    SetCoins(5000);
    Owned().GetGem(30, true);
    OpenOffer(120, 3);
    Slide(2);
    EXPECT_EQ(LabelsIn(Part("shopgroup")), (Texts{"x10", "1,200", "30"}));
    ClickTwice(Button("Buy"));
    Answer("Strawberry Syrup x10");
    // Ten at 120 coins and 3 gems cost 1,200 and 30: the count goes from 10 to 20, the coins from
    // 5,000 to 3,800 and the gems from 35 to 5.
    EXPECT_EQ(std::tuple(Count(kSyrup), Coins(), Gems()), std::tuple(20, 3800, 5));
    EXPECT_FALSE(IsShowing());

    OpenOffer(7, 0);
    // An offer without gems has no gem label, and the slider is back at its first notch.
    EXPECT_EQ(LabelsIn(Part("shopgroup")), (Texts{"x1", "7"}));
    EXPECT_EQ(Part("buy_slider")->Get<Slider>()->value(), 0);
}

TEST_F(ItemActions, APurchaseThatCannotBeMadeChangesNothing) {
    // Against 150 coins and 5 gems, the first case lacks both and must name the gems, and the
    // second lacks one coin. The last can be paid for but not stored.
    const struct {
        int coins, gems, notch;
        const char* answer;
    } cases[] = {
        {151, 6, 0, "Gem"},
        {151, 5, 0, "Coin"},
        {30'000'000, 0, 20, "Coin"},  // A hundred of them cost more than 32 bits hold.
        {1, 1, 0, "couldn't be saved"},
    };
    Break("insert", "TPlayerItems");
    for (const auto& c : cases) {
        OpenOffer(c.coins, c.gems);
        Slide(c.notch);
        Press("Buy");
        EXPECT_THAT(LabelsIn(Object::FindActive("alert_menu")), testing::Contains(testing::HasSubstr(c.answer)));
        Play("wait 1\ntap 150 20\nwait 0.6");
        EXPECT_EQ(std::tuple(Count(kSyrup), Coins(), Gems()), std::tuple(10, 150, 5));
        EXPECT_FALSE(IsShowing());
    }
}

}  // namespace
}  // namespace gf
