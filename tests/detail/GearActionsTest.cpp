/*
 * Runs the same tests of levelling, ranking up, evolving, equipping and selling for a card and for
 * a piece of equipment. Gear holds the ids and expected values, and the fixture's helpers choose
 * the matching inventory call by its type. Actions go through the detail window and its dialogs,
 * while results are read from the owned rows, the item counts and the coins. Several tests press
 * twice or repeat a dialog's action, to prove that an action is carried out and paid for once.
 */
#include <fmt/format.h>

#include "data/master/DbHelperMaster.h"
#include "data/master/MEquipment.h"
#include "detail/ItemDetailManager.h"
#include "engine/canvas/Box.h"
#include "engine/draw/Screen.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "support/DetailTest.h"
#include "ui/overlay/UI_AlertMenu.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

/// A card or a piece of rank 1 with at most ten clovers.
struct Gear {
    INVENTORY_TYPE type;
    // Evolving id gives nextId. A copy of otherId is put into the inventory as a decoy that must
    // not be offered as rank-up material.
    int id, nextId, otherId;
    const char* nextName;
    int levelItem, rankItem;
    // The price without clovers. Each clover adds the same again, so a card worth 10 with two
    // clovers sells for 30.
    int salePrice;
};

// GoogleTest finds this by its name, and PrintToStringParamName makes the test's suffix from it,
// so the output must be unique and usable in a test name.
void PrintTo(const Gear& gear, std::ostream* out) { *out << EnumName(gear.type); }

class GearActions : public DetailTest, public testing::WithParamInterface<Gear> {
protected:
    void SetUp() override { EnterYard(); }

    // The default comes from GetParam because a default argument may not use the non-static member
    // gear.
    int Give(int level = 0, int clovers = 0, int id = GetParam().id) {
        return gear.type == CARD ? GiveCard(id, level, clovers) : GivePiece(id, level, clovers);
    }
    // Gives null once the row is gone, which the tests use to see that something was consumed or
    // sold.
    std::shared_ptr<IUpgradeData> Row(int id) const {
        if (gear.type == CARD) return Owned().GetSkillDataByTPlayerCardtId(id);
        return Owned().GetEquipmentDataByTPlayerEquipmentId(id);
    }
    size_t OwnedRows() const {
        return gear.type == CARD ? Owned().GetAllCard().size() : Owned().GetAllEquipment().size();
    }
    void Wear(int id) const { gear.type == CARD ? Owned().EquipCard(id, true) : Owned().Equip(id, false); }
    std::string Table() const { return gear.type == CARD ? "TPlayerCards" : "TPlayerEquipments"; }
    static bool IsShowing() { return ItemDetailManager::Instance()->IsShowingDetail(); }
    static Ref<Object> RankUpPart(const std::string& path) { return Object::FindActive(path); }
    void BuyFromTheOfferedShop(int count) {
        Answer("visit the shop");
        Play("await shop_content\nwait 1.5\nshot offered_shop.png\ntap shop_content\nawait buy_slider\nwait 1");
        const Rect track = Part("buy_slider")->Get<Box>()->ScreenRect();
        // The slider is set by tapping its track at count hundredths of the width, so ten lies a
        // tenth of the way along. Rectangles measure y upwards and taps measure it downwards,
        // hence the subtraction.
        Play(fmt::format("tap {} {}", track.x + track.width * count / 100, Screen::kHeight - track.Center().y));
        Press("Buy");
        Answer(fmt::format("x{}.", count));
        Play("tap itembaseMenu/close_btn\ngone shop_content\nwait 0.5");
    }
    /// The dialog's yes action, to run more often than the dialog would.
    std::function<void()> YesAction(const std::string& text) {
        Play("see \"" + text + "\"");
        // Returned as a copy, so it can still be called after the dialog has been answered and
        // closed.
        return Object::FindComponent<UI_AlertMenu>()->yesA;
    }

    const Gear& gear = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, GearActions,
                         testing::Values(Gear{CARD, 1, 2, 4, "Flan Squire Card", 50001, 50013, 10},
                                         Gear{EQUIPMENT, 101, 104, 102, "Pudding Hat", 50005, 50011, 60}),
                         testing::PrintToStringParamName());

TEST_P(GearActions, IsLevelledToTenWithItemsFromTheShopAndRankedUp) {
    SetCoins(100'000);
    // Of the rows made here only worn and material are copies of the same id at level 10. The one
    // at level 9 and the one of another id must not show up, which is why two cells are expected
    // later.
    const int base = Give(0, 2), worn = Give(10), material = Give(10, 1);
    Give(9);
    Give(10, 0, gear.otherId);
    Wear(worn);
    Open(Listed(gear.type, base));
    Press("Level up");
    BuyFromTheOfferedShop(10);

    // Each level takes one of the ten items just bought, so none is left after the loop.
    for (int level = 1; level <= 10; ++level) {
        Press("Level up");
        Answer(fmt::format("Lv{} → Lv{}", level - 1, level));
        ASSERT_EQ(TextOf("base_data_lv_text"), fmt::format("LV.{}", level));
    }
    EXPECT_EQ(Count(gear.levelItem), 0);

    Press("Rank up");
    Play("wait 1\nshot rankup_" + EnumName(gear.type) + "_choose.png\nfits");
    const Ref<Object> cells = RankUpPart("select_material_content");
    ASSERT_EQ(cells->ChildCount(), 2);
    // Tapping the worn copy must select nothing, so the button that starts the rank up stays away
    // until the second cell is tapped.
    Tap(cells->Child(0));
    EXPECT_FALSE(RankUpPart("reborn_btn")) << "The worn copy was chosen";
    Tap(cells->Child(1));
    // The new count is the base's clovers, plus the material's, plus one: 2 + 1 + 1 = 4.
    EXPECT_EQ(LabelsIn(RankUpPart("base_item_clover_text")), Texts{"2▶4"});
    EXPECT_EQ(LabelsIn(RankUpPart("material_equip_coin")), (Texts{"15000", "Owned:85000"}));
    EXPECT_EQ(LabelsIn(RankUpPart("material_equip2/have_text")), Texts{"Owned:0"});
    // With none of the needed item owned, the first tap leads to the shop. After the purchase the
    // same panel shows the new count, and the second tap goes through to the question.
    Play("tap reborn_btn");
    BuyFromTheOfferedShop(5);
    Play("see Owned:5\nshot rankup_" + EnumName(gear.type) + ".png\nfits\ntap reborn_btn");
    Answer("2 → 4");

    Play("gone upgradepopupgroup 1");
    EXPECT_FALSE(Row(material));
    EXPECT_EQ(Count(gear.rankItem), 4);
    // Of the 85,000 coins shown before, 15,000 are the fee and 60,000 went for the five items.
    EXPECT_EQ(Coins(), 10'000);
    // Ranking up puts the level back to 0 and keeps the new clover count.
    EXPECT_EQ(LabelsIn(Part("base_data_group")), (Texts{"LV.0", "4"}));
    // Both flags are needed, because the rank up changes the list of gear and uses up an item.
    EXPECT_TRUE(InventoryManagerBase::IsDataChange[gear.type]);
    EXPECT_TRUE(InventoryManagerBase::IsDataChange[ITEM]);
}

TEST_P(GearActions, ARankUpIgnoresASecondPressAndTheCloseButtons) {
    SetCoins(200'000);
    // Two items, two spare copies and plenty of coins, so that a second rank up could be paid for
    // and would show in the counts below.
    Owned().GetItem(gear.rankItem, 2, false);
    const int base = Give(10, 8);
    Give(10, 5);
    Give(10, 5);
    Open(Listed(gear.type, base));
    Press("Rank up");
    Wait(1);
    const Ref<Object> cells = RankUpPart("select_material_content");
    Tap(cells->Child(0));
    // 8 + 5 + 1 would be 14, but clovers stop at ten.
    Play("see 8▶10");

    ClickTwice(RankUpPart("reborn_btn"));
    // While the question is up, the other material, the start button and the panel's close button
    // are each clicked twice. None of them may change the choice, start again or close the panel.
    for (const Ref<Object>& other :
         {cells->Child(1), RankUpPart("reborn_btn"), RankUpPart("detail_box/ribbon")->parent()->Find("close_btn")}) {
        ClickTwice(other);
    }
    Answer("8 → 10");
    Play("gone upgradepopupgroup 1");
    // The base, the unused copy and the new player's own remain. If the second press had counted,
    // the other copy would be gone too.
    EXPECT_EQ(OwnedRows(), 3u);  // With the one that a new player has.
    EXPECT_EQ(Count(gear.rankItem), 1);
    EXPECT_EQ(Coins(), 155'000);
    EXPECT_EQ(LabelsIn(Part("base_data_group")), (Texts{"LV.0", "10"}));
}

TEST_P(GearActions, EvolvesOnceWithTenCloversWhileNotEquipped) {
    // A piece is known by its equipment id everywhere, which need not be its master row's own id.
    if (gear.type == EQUIPMENT) {
        for (const auto& row : DbHelperMaster::Instance()->GetMEquipment()) row->id = row->id + 1000;
    }
    // One clover short, ripe but worn, and ripe and free. Only the last may evolve, and its level
    // of 7 shows that a full level is not required.
    const int young = Give(0, 9), worn = Give(0, 10), ripe = Give(7, 10);
    Wear(worn);
    for (const auto& [id, refusal] : {std::pair{young, "ten clovers"}, {worn, "equipped"}}) {
        Open(Listed(gear.type, id));
        Press("Evolve");
        Answer(refusal);
        Close();
    }

    Open(Listed(gear.type, ripe));
    Press("Evolve");
    const auto again = YesAction("Evolve it?");
    Answer("Evolve it?");
    // Runs the yes action again after the evolution has been made. It must not make a second one.
    again();
    Answer("It evolved into");
    EXPECT_THAT(TextOf("name_text"), testing::HasSubstr(gear.nextName));
    EXPECT_EQ(LabelsIn(Part("base_data_group")), (Texts{"LV.0", "0"}));
    EXPECT_FALSE(Row(ripe));
    // The ripe row was the last one added, so its successor takes the next row id.
    EXPECT_EQ(Row(ripe + 1)->GetItemID(), gear.nextId);
    EXPECT_EQ(OwnedRows(), 4u);
}

TEST_P(GearActions, IsEquippedAndTakenOffAndSoldOnce) {
    SetCoins(0);
    const int id = Give(0, 2);
    for (const char* button : {"Equip", "Remove"}) {
        // Opened anew in each round, because equipping and removing both close the window.
        Open(Listed(gear.type, id));
        Press(button);
        Play("see 「\nwait 3\ngone lock_menu 0");
        // The std::string makes this compare the text; two plain literals would be compared by
        // address.
        EXPECT_EQ(Row(id)->GetIsEquip(), button == std::string("Equip"));
        EXPECT_FALSE(IsShowing());
    }

    Open(Listed(gear.type, id));
    Press("Sell");
    const auto again = YesAction("coins?");
    Answer(fmt::format("for {} coins?", 3 * gear.salePrice));
    EXPECT_FALSE(IsShowing());
    // The dialog's action runs a second time when the row is already gone, and no more coins may
    // come in.
    again();
    EXPECT_EQ(Coins(), 3 * gear.salePrice);
    EXPECT_FALSE(Row(id));
}

TEST_P(GearActions, AStaleWindowOrAFailedWriteCostsNothing) {
    Owned().GetItem(gear.levelItem, 3, false);
    const int id = Give(9, 10);
    Open(Listed(gear.type, id));
    // The first click reaches level 10 and the second finds nothing left to raise, so one of the
    // three items is used and two remain.
    ClickTwice(Button("Level up"));
    Answer("leveled up");
    EXPECT_EQ(Row(id)->GetLevel(), 10);
    EXPECT_EQ(Count(gear.levelItem), 2);
    Close();

    SetCoins(0);
    const int put = Give(0, 10);
    Open(Listed(gear.type, put));
    // Put on after the window was opened, so the window still offers Sell and Evolve for something
    // that is now worn. Both must look at the current row before acting.
    Wear(put);
    for (const auto& [button, question] : {std::pair{"Sell", "coins?"}, {"Evolve", "equipped"}}) {
        Press(button);
        Answer(question);
    }
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(Row(put));
    EXPECT_TRUE(Row(put)->GetIsEquip());
    Close();

    const int other = Give(3, 10);
    // Inserts into the gear's table and into the wallet now fail, so neither the row nor the coins
    // can be stored.
    Break("insert", Table());
    Break("insert", "TWallets");
    Open(Listed(gear.type, other));
    // Each failed write is told of.
    Press("Level up");
    Answer("couldn't be saved");
    Press("Evolve");
    Answer("Evolve it?");
    // The confirmation is answered first and the failure is reported after it.
    Answer("couldn't be saved");
    Press("Sell");
    Answer("coins?");
    Answer("couldn't be saved");
    // Still the two left from the first part: the failed level-up must give its item back or never
    // take it.
    EXPECT_EQ(Count(gear.levelItem), 2);
    ASSERT_TRUE(Row(other));
    EXPECT_EQ(Row(other)->GetLevel(), 3);
}

}  // namespace
}  // namespace gf
