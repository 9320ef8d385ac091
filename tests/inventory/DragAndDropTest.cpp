/*
 * Plays pointer scripts against the open list menu and checks that each drag changes the right
 * thing: worn gear, quick slots, the card deck, the main character or the pets. Do waits after its
 * script until the topmost tab is idle, while Play returns once the script is over, which suits
 * steps that close the tab or must be caught midway. Cells are addressed through CellOf, which
 * looks the row up while the script text is being built, so a name holds only until the list
 * changes. Results are read from the hero, the pets, the saved rows and the texts on the bar.
 */
#include <fmt/format.h>

#include <algorithm>

#include "InventoryTest.h"
#include "combat/skill/SkillManager.h"
#include "core/pool/PoolBase.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

class DragAndDrop : public InventoryTest {
protected:
    // Runs through Play, because Do would go on to wait for an idle tab and none is left once the
    // menu is closed.
    void CloseAndShowBar() {
        Play("tap itembaseMenu/close_btn\ngone itembaseMenu\nwait 1.2\ntap skill_menu_btn\nwait 1");
    }

    // Looks through all sprite renderers below the hero, so the check does not depend on which
    // part of the body carries the picture.
    static bool HeroHolds(const SpritePtr& picture) {
        return std::ranges::any_of(Hero().object().GetAllInChildren<SpriteRenderer>(),
                                   [&](Ref<SpriteRenderer> part) { return part->sprite == picture; });
    }
};

TEST_F(DragAndDrop, AWeaponIsPutOnAndTakenOffWhileAQuickDragScrolls) {
    ReachLobby();
    const int weapon = GiveEquipment(EQUIPMENT_TYPE::WEAPON, 3);
    // The hats make the list long enough for the swipe at the end of the test to have something to
    // scroll.
    for (int i = 0; i < 25; ++i) GiveEquipment(EQUIPMENT_TYPE::HAT, 1);
    const auto piece = Owned().GetEquipmentDataByTPlayerEquipmentId(weapon)->equipment;
    EnterYard();
    // Measured before anything is worn, so that it serves both as the value to exceed and as the
    // one to come back to.
    const int unarmed = Hero().ATK();
    Open(&UIManager::OpenEquipMenu);

    Do("drag " + CellOf(weapon) + " normal_drop");
    EXPECT_EQ(Tab()->parts()->Get("weapon")->FindBelow("item_name")->Get<Label>()->PlainText(), piece->name());
    EXPECT_TRUE(HeroHolds(piece->GetSprite()));
    EXPECT_GT(Hero().ATK(), unarmed);
    // The drop areas and the dragged picture have to be gone almost at once after the drop.
    Play("gone normal_drop 0.1\ngone quick_drop 0.1\ngone dragObj 0.1");

    Do("drag top_equipment/weapon content_drop");
    EXPECT_FALSE(HeroHolds(piece->GetSprite()));
    EXPECT_EQ(Hero().ATK(), unarmed);

    // The pointer moves 170 units up the list without resting on a cell first. That has to move
    // the content and must not pick up a piece, so nothing is worn afterwards.
    Do("swipe 130 370 130 200");
    EXPECT_GT(Tab()->mainContent->Get<Box>()->anchoredPosition().y, 30);
    EXPECT_TRUE(Owned().GetEquippingEquipment().empty());
}

TEST_F(DragAndDrop, APotionOnAQuickSlotCountsDownOnTheBarAndGoesAtZero) {
    ReachLobby();
    // GetItem hands back the id of the owned row, which is what CellOf searches for.
    const int potions = Owned().GetItem(2, 3, false);
    EnterYard();
    Open(&UIManager::OpenItemMenu);
    Do("drag " + CellOf(potions) + " quick_slots/3");
    // With health at 1, a result above 200 can only come from the potion dropped on the next line.
    Hero().charparam()->hp = 1;
    Do("drag " + CellOf(potions) + " normal_drop");
    EXPECT_GT(Hero().charparam()->hp, 200);
    Play("gone normal_drop 0.1");
    CloseAndShowBar();

    const Ref<Label> count =
        SubMenuManager::Instance()->object().FindBelow("skill_menu")->FindBelow("3/text")->Get<Label>();
    // Three potions were given and one was drunk by the drop, so the bar starts at 2. The first
    // tap leaves 1 and the second leaves none, after which the slot loses its picture.
    for (const char* left : {"2", "1"}) {
        EXPECT_THAT(count->PlainText(), testing::EndsWith(left));
        Hero().charparam()->hp = 1;
        Play("tap skill_menu/3\nwait 2");
    }
    Play("gone skill_menu/3/img 1");
}

TEST_F(DragAndDrop, TheOpenBarFollowsDropsAndSales) {
    ReachLobby();
    const int orange = Owned().GetItem(2, 3, false), honey = Owned().GetItem(3, 3, false);
    EnterYard();
    // The bar is opened before the menu, so the slots are watched while the tab is still open
    // above them.
    Play("tap skill_menu_btn\nwait 1");
    Open(&UIManager::OpenEquipMenu);
    // The change to the items has to finish within this script, because CellOf on the next line
    // reads whatever rows are listed at that moment.
    Do("drag selectitemNew quick_slots/1\nawait skill_menu/1/img 1\nwait 1\ntap swap_item_btn");
    Do("drag " + CellOf(orange) + " quick_slots/2\nawait skill_menu/2/img 1");
    Do("drag " + CellOf(honey) + " quick_slots/3\nawait skill_menu/3/img 1");

    // Covers both ways of selling: the bulk sale empties slot 2 here, and the sale from the detail
    // window empties slot 3 below. The honey's cell is looked up after the first sale, since its
    // position may have moved.
    Do("tap bulksell\ntap " + CellOf(orange) + "/sellgroup\ntap bulkok\ngone skill_menu/2/img 1");
    Do("tap " + CellOf(honey));
    Play("tap detailMenu/commonBtn[0]\nawait alert_menu/yes 2\nwait 1\ntap alert_menu/yes\ngone skill_menu/3/img 2");
}

TEST_F(DragAndDrop, ACardGoesIntoItsDeckAndItsSkillIsArmedFromTheBar) {
    EnterYard();
    Open(&UIManager::OpenCardMenu);
    Do("drag selectitemNew[0] normal_drop");
    Do("await card1_img 0.1\ntap \"text=Active\"");
    Do("drag skillEquipContentNew quick_slots/5");
    // The skill list lies over the card list as a second menu, hence the index 1. It is closed
    // first, and CloseAndShowBar then closes the one beneath.
    Play("tap itembaseMenu[1]/close_btn\nwait 1");
    CloseAndShowBar();
    Play("tap skill_menu/5");
    EXPECT_TRUE(Hero().skillManager->IsPreparingSkill(5, 1));
}

TEST_F(DragAndDrop, ANewMainCharacterTakesTheOldOnesPlaceEvenWhenTheTabClosesMidway) {
    EnterYard();
    // Moves the hero away from where it entered, so that an equal position afterwards shows the
    // place was handed over and not just set anew.
    WalkTo({17, 13});
    const Vec2 place = Hero().object().position();
    Open(&UIManager::OpenCharMenu);
    // Play does not wait for the swap to finish, so the release on the next line takes the tab
    // away while the swap is under way. The new character must arrive all the same.
    Play("drag " + CellOf(2) + " charmain_drop");
    Tab()->object().Get<PoolBase>()->Release();
    Wait(2);
    EXPECT_EQ(Hero().charparam()->MMonster_id, 7);
    EXPECT_EQ(Vec2(Hero().object().position()), place);

    Open(&UIManager::OpenCharMenu);
    Do("drag " + CellOf(1) + " charpet_drop");
    EXPECT_EQ(PlayerGenerateManager::Instance()->Pets().size(), 1u);
    Do("drag pet_group/1/frame content_drop");
    EXPECT_TRUE(PlayerGenerateManager::Instance()->Pets().empty());
    Do("drag " + CellOf(1) + " charpet_drop");
    // Row 1 is a pet at this point. Making it the main character has to remove it from the pets,
    // so that it is not in the field twice.
    Do("drag " + CellOf(1) + " charmain_drop");
    EXPECT_EQ(Hero().charparam()->MMonster_id, 1);
    EXPECT_TRUE(PlayerGenerateManager::Instance()->Pets().empty());
    Play("gone charmain_drop 0.1");
}

TEST_F(DragAndDrop, TheHudRedrawsLevelHpAndSpForTheNewMainCharacter) {
    ReachLobby();
    // Different levels let the level text alone tell which of the two characters leads. The
    // changes are made to a copy and written to the database, so the loaded player data is cleared
    // below to have them read again.
    for (const auto [row, level] : {std::pair{1, 5}, {2, 2}}) {
        TPlayerCharacter character = *Owned().GetPlayerData(row)->tPlayerCharacter;
        character.level = level;
        character.exp = 0;
        character.SaveToPlayerDB();
    }
    Owned().ClearAllPlayerData();
    Saved().UI_Status_ON = true;
    EnterYard();
    const auto hud = [](const char* key) {
        return SubMenuManager::Instance()->object().FindBelow("status_menu")->FindBelow(key)->Get<Label>()->PlainText();
    };
    Play("see \"LV 5(00.0%)\" 2");

    // Row 1 leads at the start and the rows alternate, so each change really replaces the leader,
    // and each way of changing is tried in both directions.
    const struct {
        int row;
        bool byDrop;  // Or by the button of its window.
        const char* shown;
    } changes[] = {
        {2, true, "LV 2(00.0%)"}, {1, true, "LV 5(00.0%)"}, {2, false, "LV 2(00.0%)"}, {1, false, "LV 5(00.0%)"}};
    for (const auto& change : changes) {
        Open(&UIManager::OpenCharMenu);
        if (change.byDrop) {
            Do("drag " + CellOf(change.row) + " charmain_drop");
        } else {
            Do("tap " + CellOf(change.row) +
               "\nawait chartop 2\npress \"text=Equip\"\nsee \"takes the lead\" 2\ngone detailMenu 2");
        }
        Play("tap itembaseMenu/close_btn\ngone itembaseMenu\nwait 0.3");
        EXPECT_EQ(hud("exp_text"), change.shown) << change.byDrop;
        const CharacterParameter& stats = *Hero().charparam();
        // Only the part behind the slash is compared, so the current value may be anything. The
        // maximum shown has to include the separate bonus.
        EXPECT_THAT(hud("hp_text"), testing::EndsWith(fmt::format("/{}", ToInt(stats.maxHp() + stats.hpPlus))));
        EXPECT_THAT(hud("sp_text"), testing::EndsWith(fmt::format("/{}", ToInt(stats.maxSp() + stats.spPlus))));
    }
}

TEST_F(DragAndDrop, EachDropAreaOfTheTeamScreenTakesOnlyWhatLiesOverIt) {
    EnterYard();
    Open(&UIManager::OpenCharMenu);
    const Ref<Object> box = Tab()->parts()->Get("top_char");
    // Follows the path one name at a time from the team box, so that a short name such as 1 is
    // searched only below pet_group.
    const auto at = [&](std::string_view path) {
        Ref<Object> part = box;
        for (const std::string& name : Split(path, '/')) part = part->FindBelow(name);
        return PointOf(*part->Get<Box>());
    };
    const auto mainRow = [] { return Owned().GetCurrentPlayerData()->tPlayerCharacter->id; };
    const auto pets = [] { return PlayerGenerateManager::Instance()->Pets().size(); };
    // Holds the character long enough for a drag to begin, takes a picture of the screen in that
    // state and lets go without moving.
    Play("down " + CellOf(2) + "\nwait 0.7\nshot team_drag.png\nup");
    Settle();

    const struct {
        const char* slot;
        bool leads, joins;
    } cases[] = {
        {"portrait", true, false},    {"name_text", true, false},     {"detail_text", true, false},
        {"pet_group/1", false, true}, {"pet_group/2", false, true},   {"pet_group/3", false, true},
        {"pet_group/4", false, true}, {"pet_group/f1", false, false}, {"pet_group/f2", false, false},
    };
    // Each case starts with row 1 leading and no pets, so the last two lines undo what the drop
    // did. The f1 and f2 parts must take nothing, so there is nothing to undo for them.
    for (const auto& c : cases) {
        Do("drag " + CellOf(2) + " " + at(c.slot));
        EXPECT_EQ(mainRow(), c.leads ? 2 : 1) << c.slot;
        EXPECT_EQ(pets(), c.joins ? 1u : 0u) << c.slot;
        if (c.leads) Do("drag " + CellOf(1) + " " + at("portrait"));
        if (c.joins) Do("drag pet_group/1/frame content_drop");
    }
}

}  // namespace
}  // namespace gf
