#include "InventoryTest.h"
#include "combat/drop/TakeItemManager.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/MItem.h"

namespace gf {
namespace {

constexpr int kWeaponShop = static_cast<int>(MTEXT_NUM::UI_NPC_highWeaponShop);

class EveryTab : public InventoryTest, public testing::WithParamInterface<std::string> {
protected:
    void Look(const std::string& name, INVENTORY_TYPE kind, int leastRows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Tab()->invType(), kind);
        EXPECT_GE(Shown(), leastRows);
        Play("shot " + GetParam() + "_" + name + ".png\nfits");
    }

    static void FillTheBags() {
        for (const auto& piece : DbHelperMaster::Instance()->GetMEquipment()) {
            if (piece->equipmentId % 3 != 0) continue;
            const int row = Owned().GetEquipment(piece->equipmentId, false);
            if (row % 2 == 0) Owned().EquipmentLevelUp(row);
            if (row % 4 == 0) Owned().Equip(row, false);
        }
        for (const auto& card : DbHelperMaster::Instance()->GetMCard()) {
            const int row = card->id % 3 == 0 ? Owned().GetCard(card->id, false) : 0;
            if (row % 3 == 2) Owned().EquipCard(row, true);
        }
        for (const int species : {4, 4, 10, 23, 43, 63, 83}) Owned().GetCharacter(species);
        for (const int item : {2, 3, 23, 24, 50001, 60000}) Owned().GetItem(item, item == 2 ? 150 : 3, false);
    }
};

TEST_P(EveryTab, ListsItsRecordsAndFitsItsTexts) {
    using enum INVENTORY_TYPE;
    options.language = GetParam();
    ReachLobby();
    FillTheBags();
    EnterYard();

    Open(&UIManager::OpenEquipMenu);
    Look("equipment", EQUIPMENT, 20);
    Do("tap bulksell\ntap sellgroup[1]\ntap sellgroup[4]");
    Look("selling", EQUIPMENT, 20);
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
    Look("passives", SKILL, 0);

    Open(&UIManager::OpenGiftMenu);
    Look("gifts", GIFT, 1);
    Do("tap swap_news_btn");
    Look("news", NEWS, 1);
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
    Play("tap 150 20\ngone itembaseMenu");
}

INSTANTIATE_TEST_SUITE_P(Inventory, EveryTab, testing::Values("en", "ja"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace gf
