/*
 * Opens the tabs of the list menu one after another and checks their kind, row counts and layout,
 * then tests how the list behaves while it changes. Much of it turns on IsDataChange, the shared
 * flag that asks a tab to reload: the tests set it while a detail window is open, while a page is
 * being built and just before a close. The mailbox at the end uses the same menu to take gifts
 * singly and all at once.
 */
#include "InventoryTest.h"
#include "combat/drop/TakeItemManager.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/MItem.h"
#include "data/sheets/MNews.h"
#include "detail/ItemDetailManager.h"
#include "field/actor/Player.h"
#include "rules/GameParameterHelper.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr int kWeaponShop = static_cast<int>(MTEXT_NUM::UI_NPC_highWeaponShop);

// The parameter is the language, so that the texts are measured in each one.
class EveryTab : public InventoryTest, public testing::WithParamInterface<std::string> {
protected:
    // The row count is a lower bound, so more data in the tables does not break the test. The
    // picture's name contains the language, which keeps the runs from overwriting each other.
    void Look(const std::string& name, INVENTORY_TYPE kind, int leastRows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Tab()->invType(), kind);
        EXPECT_GE(Shown(), leastRows);
        // A shop's offers are no bag, and counting them against one would read "0 / 100".
        const bool shop = kind == INVENTORY_TYPE::SHOP || kind == INVENTORY_TYPE::INGAMESHOP;
        EXPECT_EQ(Tab()->parts()->Get("item_count")->IsActive(), !shop);
        Play("shot " + GetParam() + "_" + name + ".png\nfits");
    }

    // Spreads different states over the bags: every third piece and card is owned, even equipment
    // rows are raised a level, and rows divisible by four are also worn.
    static void FillTheBags() {
        for (const auto& piece : DbHelperMaster::Instance()->GetMEquipment()) {
            if (piece->equipmentId % 3 != 0) continue;
            const int row = Owned().GetEquipment(piece->equipmentId, false);
            if (row % 2 == 0) Owned().EquipmentLevelUp(row);
            if (row % 4 == 0) Owned().Equip(row, false);
        }
        for (const auto& card : DbHelperMaster::Instance()->GetMCard()) {
            // A card that is not given leaves row at 0, which fails the test on the next line, so
            // only owned rows such as 2, 5 and 8 go into the deck.
            const int row = card->id % 3 == 0 ? Owned().GetCard(card->id, false) : 0;
            if (row % 3 == 2) Owned().EquipCard(row, true);
        }
        // Species 4 is given twice, and the stack of 150 goes past the highest count an icon
        // writes out.
        for (const int species : {4, 4, 10, 23, 43, 63, 83}) Owned().GetCharacter(species);
        for (const int item : {2, 3, 23, 24, 50001, 60000}) Owned().GetItem(item, item == 2 ? 150 : 3, false);
    }
};

TEST_P(EveryTab, ListsItsRecordsAndFitsItsTexts) {
    using enum INVENTORY_TYPE;
    // Has to be set before the lobby is reached, as the game starts with these options.
    options.language = GetParam();
    ReachLobby();
    FillTheBags();
    EnterYard();

    Open(&UIManager::OpenEquipMenu);
    Look("equipment", EQUIPMENT, 20);
    Do("tap bulksell\ntap sellgroup[1]\ntap sellgroup[4]");
    Look("selling", EQUIPMENT, 20);
    // Keeps the pointer down while the picture is taken, so that the dragging state is in it.
    Play("tap bulkcancel\ndown selectitemNew[1]\nwait 1\nshot dragging.png\nup\nwait 1");
    Do("tap sort_btn");
    Look("sort", EQUIPMENT, 20);
    Do("tap filter_sort_close_btn");
    Do("tap swap_char_btn");
    Look("characters", CHARACTER, 8);
    Do("tap swap_item_btn");
    Look("items", ITEM, 8);
    Do("tap swap_card_btn");
    Look("cards", CARD, 20);
    Do("tap filter_btn");
    Look("filter", CARD, 20);
    Do("tap filter_sort_close_btn");
    Do("tap mid_menu_group/commonBtn[0]");
    Look("skills", SKILL, 1);
    Open(&UIManager::OpenSkillMenu, true, true);
    Look("passives", SKILL, 3);

    Open(&UIManager::OpenGiftMenu);
    Look("gifts", GIFT, 1);
    Do("tap swap_news_btn");
    Look("news", NEWS, 1);
    // The shop to show is passed through this static field, so it has to be set before the menu
    // opens.
    TakeItemManager::ShopId = kWeaponShop;
    Open(&UIManager::OpenShopMenu, true);
    Look("shop", SHOP, 2);
    Do("tap coin_btn");
    Look("coins", INGAMESHOP, 4);
    Do("tap swap_store_btn");
    Look("gems", INGAMESHOP, 1);
    Do("tap swap_shop_btn");
    Look("adverts", INGAMESHOP, 7);
    TakeItemManager::ShopId = 60000;
    Open(&UIManager::OpenShopMenu, true);
    Look("one_offer", SHOP, 1);

    Open(&UIManager::OpenLibEquipMenu);
    Look("book_equipment", LIBEQ, 42);
    Open(&UIManager::OpenLibCardMenu);
    Look("book_cards", LIBCARD, 50);
    Open(&UIManager::OpenLibCharMenu);
    Look("book_characters", LIBCHAR, 40);
    // A tap outside the menu closes it. Play is used because no tab remains to wait for.
    Play("tap 150 20\ngone itembaseMenu");
}

INSTANTIATE_TEST_SUITE_P(Inventory, EveryTab, testing::Values("en", "ja"), [](const auto& info) { return info.param; });

using ListMenu = InventoryTest;

// A page holds 28 cells. The player has one piece already, so 29 more make 30, and the second page
// shows 2. The hat given under the open detail window raises that to 3 only when the window
// closes, and the last hat makes 32 in all, hence 4.
TEST_F(ListMenu, PagesKeepTheirPlaceThroughAChangeThatWaitsForTheDetailWindow) {
    ReachLobby();
    for (int i = 0; i < 29; ++i) GiveEquipment(EQUIPMENT_TYPE::WEAPON, 1);
    EnterYard();
    InventoryManagerBase::IsDataChange[INVENTORY_TYPE::EQUIPMENT] = true;  // Left over from before the opening.
    Open(&UIManager::OpenEquipMenu);
    EXPECT_EQ(Shown(), 28);
    EXPECT_EQ(TextOf("item_count"), "30 / 100");

    Do("tap page_right");
    EXPECT_EQ(Shown(), 2);
    Do("tap selectitemNew[1]");
    ASSERT_TRUE(ItemDetailManager::Instance()->IsShowingDetail(INVENTORY_TYPE::EQUIPMENT));
    GiveEquipment(EQUIPMENT_TYPE::HAT, 1);
    InventoryManagerBase::IsDataChange[INVENTORY_TYPE::EQUIPMENT] = true;
    Settle();
    EXPECT_EQ(Shown(), 2);
    Do("tap detailMenu/close_btn");
    EXPECT_EQ(Shown(), 3);

    // A change that comes while a page is being built is not lost.
    Play("tap page_left");
    // The second page had only three cells, so more than five means that the first page is already
    // partly built, while processing says that it is not finished.
    PlayUntil([] { return Tab()->processing && Shown() > 5; });
    GiveEquipment(EQUIPMENT_TYPE::HAT, 1);
    InventoryManagerBase::IsDataChange[INVENTORY_TYPE::EQUIPMENT] = true;
    Settle();
    Do("tap page_last");
    EXPECT_EQ(Shown(), 4);
}

TEST_F(ListMenu, RowsAndPictureBookCellsOpenTheirDetails) {
    EnterYard();
    TakeItemManager::ShopId = kWeaponShop;
    // Closes the detail window again, so that it does not cover the next row.
    const auto opens = [this](const std::string& row, INVENTORY_TYPE kind) {
        Do("tap " + row);
        EXPECT_TRUE(ItemDetailManager::Instance()->IsShowingDetail(kind)) << row;
        Do("tap detailMenu/close_btn");
    };
    Open(&UIManager::OpenShopMenu, true);
    opens("shop_content[1]", INVENTORY_TYPE::SHOP);
    Open(&UIManager::OpenNewsMenu);
    opens("newsContentNew[1]", INVENTORY_TYPE::NEWS);
    Open(&UIManager::OpenLibCardMenu);
    opens("selectitemNew[7]", INVENTORY_TYPE::LIBCARD);
}

TEST_F(ListMenu, EveryNewsRowIsDatedAndOneWithoutDatesHasBegunToday) {
    EnterYard();
    Open(&UIManager::OpenNewsMenu);
    const std::string today = DateTime::Now().ToString("yyyy/MM/dd");
    int standing = 0;
    // Counts the news without a starting date. The test needs at least one of them, or the
    // comparison with today's date would show nothing.
    for (const auto& record : Tab()->currentData) standing += record->newsData->newsFrom.empty();
    ASSERT_GT(standing, 0);
    std::vector<std::string> dates;
    for (const Ref<Object>& row : Tab()->mainContent->Children()) {
        dates.push_back(ExClass::Parts(row)->Get<Label>("date_text")->PlainText());
    }
    EXPECT_EQ(std::ranges::count(dates, today), standing);
    EXPECT_THAT(dates, testing::Each(testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2}")));
}

TEST_F(ListMenu, SkillsOpenedOverTheCardsCoverTheirCloseButton) {
    EnterYard();
    Open(&UIManager::OpenCardMenu);
    Do("tap mid_menu_group/commonBtn[0]");
    const auto tabs = UIManager::Instance()->uiRoot->GetAllInChildren<InventoryManagerBase>();
    ASSERT_EQ(tabs.size(), 2u);
    const auto closeOf = [](const Ref<InventoryManagerBase>& tab) {
        return tab->parts()->Get<Box>("close_btn")->ScreenRect();
    };
    // The close button on top must lie exactly over the one below, so that a tap reaches the upper
    // tab.
    EXPECT_EQ(closeOf(tabs[0]), closeOf(tabs[1]));
}

TEST_F(ListMenu, ACloseInTheMiddleOfAReloadLeavesNoLockScreenBehind) {
    EnterYard();
    // Each round closes the tab one sixtieth of a second later into the reload, from 0 to 7, so
    // that the close meets different stages of it.
    for (int frames = 0; frames < 8; ++frames) {
        Open(&UIManager::OpenEquipMenu);
        Wait(1);
        InventoryManagerBase::IsDataChange[INVENTORY_TYPE::EQUIPMENT] = true;
        Wait(frames / 60.f);
        Tab()->StartRoutine(Tab()->CloseDetail());
        Wait(2);
        ASSERT_FALSE(GlobalMenuManager::Instance()->IsLocking()) << frames;
    }
}

TEST_F(ListMenu, TooManyWornPiecesAreLeftOutOfTheSlots) {
    ReachLobby();
    for (int i = 0; i < 4; ++i) {
        GiveEquipment(EQUIPMENT_TYPE::ACCESSORY, 2);
        GiveCard(1);
    }
    // Marks all rows as worn directly in the database, which gets round the limits that wearing
    // them through the game would apply. The helper is then deleted, so that the rows are read
    // afresh.
    for (const std::string table : {"TPlayerCards", "TPlayerEquipments"})
        DbInstance::GetDatabase(DB_LIST::Player).ExecuteNonQuery("update " + table + " set isEquip = 1");
    DbHelperPlayer::DeleteInstance();
    EnterYard();
    Open(&UIManager::OpenEquipMenu);
    Do("await accessory2/item_img 1\ntap swap_card_btn");
    Play("await card3_img 1");
    // All five cards stay in the list, the four given and the one owned before, even though not
    // all of them find a slot.
    EXPECT_EQ(Shown(), 5);
}

TEST_F(ListMenu, DeathClosesTheTabAndLeavesOnlyTheGemStoreWhichEndsInTheReviveChoice) {
    EnterYard();
    Open(&UIManager::OpenCardMenu);
    GameParameterHelper::Instance()->MinusHp(Hero(), 1e6f);
    Play("gone itembaseMenu 5\nawait choice_menu\nwait 1");
    // The choice is closed by hand so that only the death itself can keep the equipment menu shut.
    // The plain UIManager::Open is used next, because the fixture's Open would wait for a tab that
    // must not appear.
    SubMenuManager::Instance()->CloseChoice();
    UIManager::Open(&UIManager::OpenEquipMenu);
    Wait(2);
    EXPECT_FALSE(Tab());

    Open(&UIManager::OpenStoreMenu, nullptr);
    // The way to the coin store is missing here, and closing the gem store brings the revive
    // choice back.
    Play("gone swap_coin_btn 0.1\ngone choice_menu 0.1\ntap itembaseMenu/close_btn\nawait choice_menu 3");
}

using Mailbox = InventoryTest;

TEST_F(Mailbox, OneGiftAndThenAllOfThemAreTaken) {
    EnterYard();
    // Empties the mailbox first, and the coins are counted only afterwards, so the sums below come
    // from the twelve new gifts alone.
    for (const auto& gift : DbHelperGift::Instance()->GetTUserGiftList())
        DbHelperGift::Instance()->TakeGift(gift->giftId);
    for (int i = 1; i <= 12; ++i) {
        TUserGift gift = TUserGift::Of(GIFT_TYPE::COIN, i * 100);
        gift.giftId = 5000 + i;
        gift.noLimit = true;
        // The fifth gift is a day newer and therefore stands first, which is why the first button
        // gives 500 coins.
        gift.createDate = i == 5 ? "2027-01-02 00:00:00" : "2027-01-01 00:00:00";
        ASSERT_TRUE(DbHelperGift::Instance()->AddTUserGift(gift));
    }
    const int before = Coins();
    Open(&UIManager::OpenGiftMenu);
    EXPECT_EQ(Shown(), 10);

    Do("tap receieve_btn[0]\nsee \"Coin x500\"\nwait 1\ntap alert_menu/yes");
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(TextOf("item_count"), "11 / 100");
    Do("tap \"text=Collect all\"\nsee \"Gifts collected\"\nwait 2\ntap alert_menu/yes");
    // The gifts add up to 100 + 200 + ... + 1200 = 7800. A page shows ten, so collecting all must
    // also reach those beyond it.
    EXPECT_EQ(Coins(), before + 7800);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace gf
