/*
 * Plays through the skill bar in a running game, with taps and waits written as small scripts. The
 * fixture gives the player a card, potions and a sword, puts them on the first set of hot keys and
 * enters the yard. The tests then change what is owned, worn or assigned and read from the bar
 * which positions still show a picture.
 */
#include "HudTest.h"
#include "combat/skill/SkillManager.h"
#include "core/DefineCommonText.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/object/Template.h"
#include "inventory/InventoryDataConnector.h"
#include "ui/InputMenu.h"
#include "ui/hud/hotkey/ShortcutMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

/// The first set holds a card, five potions and a sword.
class HotKeys : public HudTest {
protected:
    void SetUp() override {
        ReachLobby();
        card = Owned().GetCard(1, false);
        // The card is put on before it gets its slot, because the bar leaves out a card that is
        // not worn, as a later test shows.
        Owned().EquipCard(card, true);
        potions = Owned().GetItem(2, 5, false);
        sword = Owned().GetEquipment(3, false);
        // The last two numbers are the set and the position in it.
        Keys().EquipShortcutSlot(card, SHORTCUT_TYPE::SKILL, 1, 1);
        Keys().EquipShortcutSlot(potions, SHORTCUT_TYPE::ITEM, 1, 2);
        Keys().EquipShortcutSlot(sword, SHORTCUT_TYPE::EQUIP, 1, 3);
        EnterYard();
        Play("tap skill_menu_btn\nwait 0.6");
    }

    static PlayingUIDataSave& Keys() { return PlayingDataSaveManager::Instance()->pUiData; }
    /// The positions below that object which show a picture.
    static std::string Filled(const std::string& row = "skill_menu") {
        // Gives the positions as digits, so "37" means that the third and seventh are filled.
        std::string filled;
        for (const char position : std::string("12345678")) {
            if (Shown(row + "/" + position + "/img")) filled += position;
        }
        return filled;
    }

    int card = 0, potions = 0, sword = 0;
};

TEST_F(HotKeys, ASkillIsArmedAndDisarmedAndNeedsItsSp) {
    EXPECT_EQ(TextOf("1/text"), "sp : 8");
    // The first tap arms the skill and the second takes that back.
    for (const bool armed : {true, false}) {
        Play("tap skill_menu/1");
        EXPECT_EQ(Hero().skillManager->IsPreparingSkill(1, 1), armed);
    }

    Stats().sp = 0;
    // The value was changed directly, so the label has to be told to refresh.
    Hub().ReloadSkillUISP();
    EXPECT_EQ(TextOf("1/text"), DefineCommonText::Instance()->noSpText);
    Play("tap skill_menu/1");
    EXPECT_FALSE(Hero().skillManager->IsPreparingSkill(1, 1));
}

TEST_F(HotKeys, TheBarOffersOnlyWhatCanBeUsedAndTheQuickSlotsShowWornEquipmentToo) {
    EXPECT_EQ(Filled(), "123");
    // One more potion of the same kind joins the stack in the slot: 5 + 1 = 6.
    Owned().GetItem(2, 1, false);
    EXPECT_EQ(TextOf("2/text"), "x6");
    // The toggle turns to the second set, which is still empty.
    Play("tap skill_menu/toggle\nwait 0.2");
    EXPECT_EQ(Filled(), "");

    Play("tap skill_menu/toggle\nwait 0.2\ntap skill_menu/3\nwait 0.2");
    EXPECT_TRUE(Owned().GetEquipmentDataByTPlayerEquipmentId(sword)->GetIsEquip());
    // Once worn, the sword can no longer be used from the bar and leaves it, though its slot stays
    // assigned.
    EXPECT_EQ(Filled(), "12");

    // Leaves two of the six potions. The first tap heals and shows "x1", and the second uses the
    // last one and empties the position.
    Owned().UseItem(potions, 4);
    Stats().hp = 1;
    Play("tap skill_menu/2\nwait 1");
    EXPECT_GT(Stats().hp, 500);
    EXPECT_EQ(TextOf("2/text"), "x1");
    Play("tap skill_menu/2\nwait 1");
    EXPECT_EQ(Filled(), "1");

    Owned().EquipCard(card, false);
    Hub().ReloadSkillUI();
    // Named "row" so that Filled can read these slots apart from the bar.
    LoadTemplate("shared/quick_slots")->Clone(Hub().object())->SetName("row");
    Wait(0.2f);
    EXPECT_EQ(Filled(), "");
    // The quick slots still show the worn sword, which the bar leaves out.
    EXPECT_EQ(Filled("row"), "3");
}

TEST_F(HotKeys, ThePopupEmptiesMovesAndFillsEitherSet) {
    const auto openPopup = [this] {
        const Ref<Object> popup = InputMenu::Instance()->GetMenuObject(InputMenu::MENU::hotkeyMenu)->Clone();
        popup->Get<ShortcutMenuManager>()->inventoryData =
            InventoryDataConnector::DoConvertData(Owned().GetAllItem(potions).front());
        Play("see \"Mochi Punch\"\nwait 0.5");
    };
    openPopup();
    // Deletes the card from position 1 and then puts the potions on 7. They leave position 2, so
    // the sword on 3 and the potions on 7 remain.
    Play(
        "fits\nshot hud_hot_key_popup.png\ntap slot1/del_btn\nwait 0.5\ntap slot7\nsee \"「Orange Syrup」 is on a hot "
        "key\"\nwait 0.5");
    EXPECT_EQ(Filled(), "37");
    // The popup has closed itself after the choice.
    EXPECT_EQ(UIManager::Instance()->uiRoot->ChildCount(), 0);

    Keys().EquipShortcutSlot(card, SHORTCUT_TYPE::SKILL, 1, 1);
    openPopup();
    // The second button of the group turns to the other set. Filling position 4 there leaves the
    // potions on 7 in the first set, since a move stays within one set.
    Play("tap slot_posi_group/commonBtn[1]\nwait 0.5\ntap slot4\nwait 0.5");
    EXPECT_EQ(Filled(), "137");
    Play("tap skill_menu/toggle\nwait 0.2");
    EXPECT_EQ(Filled(), "4");
}

}  // namespace
}  // namespace gf
