/*
 * Drives the gacha page through the pilot script and checks its texts, draws and previews. The
 * fixture sets an exact gem balance before opening the page from the home menu. Some tests alter
 * the loaded gacha rows first, so those edits have to come before the page is built.
 */
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MPickupGachas.h"
#include "features/home/HomeTest.h"
#include "online/InternetStatus.h"
#include "pilot/ScreenReader.h"
#include "rules/StoreHelper.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

class GachaMenuTest : public HomeTest {
protected:
    void OpenWithGems(int gems) {
        EnterYard();
        // The gift is the difference to the present balance, so it is negative when the player
        // already holds more than asked.
        StoreHelper::Instance()->GiveFreeGem(gems - StoreHelper::Instance()->GetCurrentGem());
        OpenHome();
        OpenFromHome("gacha_group/btn", "gacha_menu");
    }
};

TEST_F(GachaMenuTest, TheLargeDrawCostsTenPrices) {
    // Ten prices are 50, so 52 gems leave 2. The other label, 65, is thirteen times the same price
    // of 5.
    OpenWithGems(52);
    EXPECT_EQ(TextOf("gacha_menu/gacha10_btn_text1"), "65");
    EXPECT_EQ(TextOf("gacha_menu/gacha10_btn_text2"), "50");
    const std::string first = TextOf("gacha_menu/item_name_text");
    Play("tap gacha_menu/item1\nwait 1");
    EXPECT_NE(TextOf("gacha_menu/item_name_text"), first);

    Play("tap gacha10_btn\nsee \"for 50 Gems\"");
    Answer("yes");
    Play("expect gems == 2 10");
    PlayUntil([] { return TextOf("gacha_menu/current_gem_text") == "2"; });
    EXPECT_EQ(TextOf("mainmenu/gem_text"), "2");
}

TEST_F(GachaMenuTest, TooFewGemsLeadToTheStore) {
    // One gem short of the 50 that the large draw costs; the balance must stay at 49.
    OpenWithGems(49);
    Play("tap gacha10_btn");
    Answer("yes");
    Answer("yes");
    Play("gone gacha_menu 3\nexpect gems == 49");
    PlayUntil([] { return UIManager::Instance()->uiRoot->ChildCount() == 1; }, 5);
}

TEST_F(GachaMenuTest, AFaultySheetRowStillMakesAPage) {
    ReachLobby();
    MPickupGachas& row = *CsvReaderHelper::Instance()->gachaList().front();
    row.price = 2'000'000'000;
    row.baseGachaItemId = row.showId1 = 987'654;
    row.showId2 = 0;
    // An empty entry, a word and an unknown id stand before 52, and the detail text must still
    // list a single name.
    row.pickupData = "|abc|987654|52";
    OpenWithGems(60);
    EXPECT_EQ(TextOf("gacha_menu/top_text"), "6★「0%」/ PickUp「50%」");
    EXPECT_EQ(TextOf("gacha_menu/gacha10_btn_text2"), "20000000000");
    EXPECT_FALSE(Shown("gacha_menu/item0") || Shown("gacha_menu/item1"));
    Play("tap gacha_menu/detail_btn\nwait 0.5");
    EXPECT_THAT(TextOf("detail_group/detail_text"), testing::MatchesRegex("PickUp「50%」\n「6★」 [A-Za-z ]+\n?"));
}

TEST_F(GachaMenuTest, AGachaWithoutALastDayNamesNoEnd) {
    ReachLobby();
    const auto gachas = CsvReaderHelper::Instance()->gachaList();
    ASSERT_GE(gachas.size(), 2u);
    gachas[1]->gachaTo = "";
    OpenWithGems(0);
    EXPECT_TRUE(pilot::IsTextShown("Until 2099/12/31"));
    Play("tap gacha_menu/2_btn\nwait 1");
    EXPECT_FALSE(pilot::IsTextShown("Until"));
}

TEST_F(GachaMenuTest, HomeShowsTheFirstGachaAndRebuildsOnlyInANewHour) {
    EnterYard();
    OpenHome();
    const std::vector<Ref<Object>> previews = Below("gacha_group")->Children();
    ASSERT_EQ(previews.size(), 3u);
    for (const auto& preview : previews) EXPECT_EQ(preview->IsActive(), preview == previews.front());
    Hub().ReloadMainMenu();
    // A Ref turns false once its object is destroyed, so this shows that the first reload kept the
    // previews. Adding 3600 seconds changes the hour whatever the minute is.
    EXPECT_TRUE(previews.front());
    InternetStatus::Instance()->Trust(InternetStatus::Instance()->internetTime().AddSeconds(3600));
    Hub().ReloadMainMenu();
    EXPECT_FALSE(previews.front());
}

}  // namespace

}  // namespace gf
