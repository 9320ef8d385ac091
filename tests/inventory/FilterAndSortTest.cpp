/*
 * Checks filtering and sorting on two levels. The plain tests feed hand-made tags and records
 * straight to InventoryFilter and InventorySorting. The panel tests tap choices in an open tab,
 * apply them, and compare the rows listed, and in part the saved choices, with what is expected.
 */
#include "InventoryTest.h"
#include "data/save/PlayingDataSaveManager.h"
#include "inventory/filter/InventoryFilter.h"
#include "inventory/filter/InventorySorting.h"
#include "inventory/filter/ListChoices.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

// Within a group one matching choice is enough, but each group with a choice needs a match. With
// rarity 3 or 4 and weapon chosen, a rarity 4 weapon passes, a rarity 3 hat fails on its type and
// a rarity 5 weapon fails on its rarity.
TEST(InventoryFilter, ChoicesOfAGroupAreAlternativesAndGroupsMustAllAgree) {
    using enum COMMON_FILTER_VALUE;
    using Gear = EQUIPMENT_FILTER_TYPE;
    const std::vector<FilterTag> goodWeapons = {Gear::RARITY3_1, Gear::RARITY4_1, Gear::WEAPON_2};
    const struct {
        std::vector<FilterTag> chosen, tags;
        bool passes;
    } cases[] = {
        {goodWeapons, {RARITY4, EQUIPMENT_TYPE::WEAPON}, true},
        {goodWeapons, {RARITY3, EQUIPMENT_TYPE::HAT}, false},
        {goodWeapons, {RARITY5, EQUIPMENT_TYPE::WEAPON}, false},
        // One label, three meanings.
        {{CHARACTER_FILTER_TYPE::STR_2}, {CHARACTER_TYPE::STR}, true},
        {{CHARACTER_FILTER_TYPE::STR_2}, {STRPLUS}, false},
        {{CARD_FILTER_TYPE::strPlus_5}, {STRPLUS}, true},
        {{Gear::STR_3}, {CHARACTER_TYPE::STR}, false},
    };
    // The pointer difference prints the index of the failing case.
    for (const auto& c : cases) EXPECT_EQ(InventoryFilter().Checkfilter(c.chosen, c.tags), c.passes) << &c - cases;
}

// A record without tags has to be turned away by each choice taken alone. If it passed, that
// choice would have no effect on the list.
TEST(InventoryFilter, EveryChoiceRestricts) {
    const InventoryFilter filter;
    for (const INVENTORY_TYPE kind : {EQUIPMENT, CARD, CHARACTER, ITEM, SHOP}) {
        const EnumTable& choices = ListChoices::Of(kind)->filters;
        for (const int value : choices.values()) {
            if (value == 0 || value == ListChoices::kAll) continue;
            EXPECT_FALSE(filter.Checkfilter({FilterTag(choices, value)}, {})) << choices.Name(value);
        }
    }
}

// Ids 1 to 4 have the levels 5, 9, 5 and 1, and id 5 is a card that must be dropped. Ascending
// gives 4132. Descending gives 2134 and not the plain reversal 2314, because ids 1 and 3 share
// level 5 and keep their order.
TEST(InventorySorting, EqualKeysKeepTheirOrderInBothDirectionsAndOtherKindsAreLeftOut) {
    Rows<InventoryDataUI> records;
    for (const int level : {5, 9, 5, 1, 7}) {
        const auto& record = records.emplace_back(std::make_shared<InventoryDataUI>());
        record->inventoryType = level == 7 ? CARD : EQUIPMENT;
        record->inventoryId = static_cast<int>(records.size());
        record->level = level;
    }
    const auto order = [&](auto choice, bool descending) {
        std::string ids;
        for (const auto& record : InventorySorting::Sort(records, EQUIPMENT, static_cast<int>(choice), descending))
            ids += std::to_string(record->inventoryId);
        return ids;
    };
    EXPECT_EQ(order(EQUIPMENT_SORTING_TYPE::LEVEL, false), "4132");
    EXPECT_EQ(order(EQUIPMENT_SORTING_TYPE::LEVEL, true), "2134");
    // The four records do not differ in this key, so even a descending sort leaves them as they
    // came.
    EXPECT_EQ(order(CARD_SORTING_TYPE::TYPE, true), "1234");
}

class FilterPanel : public InventoryTest {
protected:
    static PlayingUIDataSave& Choices() { return PlayingDataSaveManager::Instance()->pUiData; }
    // The strings made by Tap begin with a line break, so they can be chained in any number, and
    // the apply button is tapped last.
    void Choose(const std::string& panel, const std::string& taps) {
        Do("tap " + panel);
        Do(taps + "\ntap filter_sort_apply_btn");
    }
    static std::string Tap(MTEXT_NUM label) { return "\ntap \"text=" + ExClass::Text(label) + "\""; }
    static std::string Tap(int position) {
        return "\ntap filter_sort_main_content/commonBtn[" + std::to_string(position) + "]";
    }
};

// Rows 2, 3 and 4 are rank 4 weapons raised by one, two and no levels, which puts 3 before 2 and
// leaves 4 at the end behind the worn hat in row 1. The rank 3 weapon and the unworn hat given
// last are filtered out.
TEST_F(FilterPanel, RankFourWeaponsByLevelAndTheWornHatAreListedAfterARestart) {
    const std::vector<int> expected = {3, 2, 1, 4};
    EarlierVisit([&] {
        ReachLobby();
        Owned().Equip(1, false);
        for (const int levels : {1, 2, 0}) {
            const int row = GiveEquipment(EQUIPMENT_TYPE::WEAPON, 4);
            for (int i = 0; i < levels; ++i) Owned().EquipmentLevelUp(row);
        }
        GiveEquipment(EQUIPMENT_TYPE::WEAPON, 3);
        GiveEquipment(EQUIPMENT_TYPE::HAT, 4);
        Enter(MAPENUM::PUD_TOWN_1001);
        Open(&UIManager::OpenEquipMenu);
        Choose("filter_btn", Tap(0) + Tap(8));
        Choose("sort_btn", Tap(3) + "\ntap direction_btn");
        EXPECT_EQ(ListedRows(), expected);
        EXPECT_EQ(Shown(), 4);
    });
    // Nothing is chosen again after the restart, so the same list can only come from the saved
    // choices.
    Play("include steps/continue.play\nwait 2");
    Open(&UIManager::OpenEquipMenu);
    EXPECT_EQ(ListedRows(), expected);
}

TEST_F(FilterPanel, IsNotLeftOverATabThatHasNone) {
    EnterYard();
    Open(&UIManager::OpenItemMenu);
    Do("tap coin_btn\ntap filter_btn");
    // The zero waits demand that the coin offers are already there and the panel is already gone.
    Play("see 39000 0\ngone filter_sort_main 0");
}

TEST_F(FilterPanel, SelectAllFollowsTheOtherChoicesAndNoSortChoiceMeansNewestFirst) {
    EnterYard();
    Open(&UIManager::OpenItemMenu);
    const std::string all = Tap(MTEXT_NUM::UI_FILTER_COMMON_Selectall);
    // Everything is chosen and the first choice is then taken out, which removes 1016 and also
    // 1198. Choosing it again brings both back, so 1198 is present only while the other four are.
    Choose("filter_btn", all + Tap(0));
    EXPECT_EQ(Choices().GetInventoryFilter(ITEM, 1), (std::vector{1017, 1018, 1019}));
    EXPECT_EQ(ListedRows(), std::vector{1});
    Choose("filter_btn", Tap(0));
    EXPECT_EQ(Choices().GetInventoryFilter(ITEM, 1), (std::vector{1016, 1017, 1018, 1019, 1198}));
    // Leaving by the close button must discard the taps, so the saved list still has its five
    // entries.
    Do("tap filter_btn");
    Do(all + "\ntap filter_sort_close_btn");
    EXPECT_EQ(Choices().GetInventoryFilter(ITEM, 1).size(), 5u);

    // The second choice replaces the first, and tapping it again takes it back, so no sorting is
    // left and the newer row 2 comes first.
    Choose("sort_btn", Tap(0) + Tap(2) + Tap(2));
    EXPECT_EQ(Choices().GetInventorySorting(ITEM, 1), (std::vector{0, 0}));
    EXPECT_EQ(ListedRows(), (std::vector{2, 1}));
}

}  // namespace
}  // namespace gf
