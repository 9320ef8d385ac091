/*
 * Buys in the coin, gem and advert stores and checks the wallet, the offers left and the boost
 * that follows.
 */
#include "InventoryTest.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

using Stores = InventoryTest;

// Begins and ends with a line break, so it can be put between other steps or repeated.
constexpr const char* kYes = "\nawait alert_menu/yes 5\nwait 1.2\ntap alert_menu/yes\nwait 0.5\n";

TEST_F(Stores, GemsBuyCoinsOrElseLeadToTheGemStore) {
    EnterYard();
    Open(&UIManager::OpenCoinStoreMenu, nullptr);
    // The first confirmation buys, the second closes the message.
    Do(std::string("tap shop_content[0]") + kYes + "see \"Coins x39000\" 3" + kYes);
    EXPECT_EQ(TextOf("coin_text"), "39,150");
    EXPECT_EQ(TextOf("gem_text"), "4");

    // Four gems are too few here, so confirming spends nothing and leads to the gem store, whose
    // advert then raises them to 5.
    Do(std::string("tap shop_content[1]") + kYes + kYes);
    Play("expect coins == 39150\nexpect gems == 4");
    ASSERT_EQ(Shown(), 1);
    Do("tap shop_content\nawait advert_card\ngone advert_card");
    EXPECT_EQ(TextOf("gem_text"), "5");
}

TEST_F(Stores, AWatchedAdvertStartsABoostAndASkippedOneDoesNot) {
    EnterYard();
    Open(&UIManager::OpenAdsStoreMenu, nullptr);
    EXPECT_EQ(Shown(), 7);
    Do("tap shop_content[1]\nawait advert_skip\nwait 0.5\ntap advert_skip");
    EXPECT_FALSE(NonProductAtkPlus::Instance()->HasEffect());

    Do("tap shop_content[1]\nawait advert_card\ngone advert_card");
    EXPECT_TRUE(NonProductAtkPlus::Instance()->HasEffect());
    // The offer whose boost is running leaves the list.
    EXPECT_EQ(Shown(), 6);
    Play("tap 150 20\ngone itembaseMenu 2");
}

}  // namespace
}  // namespace gf
