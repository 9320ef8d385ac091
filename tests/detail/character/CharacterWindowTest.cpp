/*
 * Checks the character window and what hangs on it: status points, extra skills, pets, rebirth,
 * evolution, selling and the name box. Tests prepare a character by writing its row to the
 * player's database, open its window from the character menu, and press buttons as a player would.
 * Results are read from the row, the gems, coins and item counts, and the characters walking in
 * the field. Where speed or interruption matters, ClickOf fetches a button's action so that it can
 * run several times before the game reacts.
 */
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MPassiveSkill.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/ItemDetailManager.h"
#include "detail/character/UserBoxManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/object/Scenes.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/InventoryTest.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "rules/StoreHelper.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

using namespace testing;

/// The rows of a new player's characters.
constexpr int kHero = 1, kSecond = 2;
constexpr int kGiantCandy = 24, kWishingCandle = 50009, kHeroCard = 60000;
constexpr int kTopRankSpecies = 52;

class Characters : public InventoryTest {
protected:
    // Returns a copy, so a row kept in a variable remains as it was before an action.
    static TPlayerCharacter Row(int id) { return *Owned().GetPlayerData(id)->tPlayerCharacter; }
    static void Change(int id, const std::function<void(TPlayerCharacter&)>& change) {
        TPlayerCharacter row = Row(id);
        change(row);
        row.SaveToPlayerDB();
        // The loaded characters are dropped so that the next read takes the changed row from the
        // database.
        Owned().ClearAllPlayerData();
    }
    static int Gems() { return StoreHelper::Instance()->GetCurrentGem(); }
    static int Stock(int itemId) {
        // There may be no row for an item the player does not have, which counts as 0.
        return Owned().LeftItem(itemId) ? +Owned().LeftItem(itemId)->tPlayerData->count : 0;
    }
    static size_t PetsOnField() { return PlayerGenerateManager::Instance()->Pets().size(); }
    /// The click of the bottom button with that label, to be made faster than any finger.
    static CommonButton::Action ClickOf(const std::string& text) {
        // Finds the label by its plain text, then climbs to the button around it. A missing label
        // throws, so the test stops with the label's name.
        for (const auto& label : ItemDetailManager::Instance()->LastObject()->GetAllInChildren<Label>()) {
            if (label->PlainText() == text) return label->object().GetInParents<CommonButton>()->pointerUpAction;
        }
        throw std::runtime_error("There is no button " + text);
    }

    void OpenWindowOf(int id) {
        // The menu is opened only when no tab is up, so this also works from a menu that a test
        // has already opened.
        if (!Tab()) Open(&UIManager::OpenCharMenu);
        Press(CellOf(id));
        Play("await chartop 2\nfits");
    }
    void Press(const std::string& name) { Play("tap \"" + name + "\"\nwait 1.2"); }
    // For actions that ask first: presses the button, then yes in the dialog.
    void Confirm(const std::string& name) {
        Press(name);
        Press("alert_menu/yes");
    }
};

TEST_F(Characters, PointsAreSpentBoughtAndEaten) {
    EnterYard();
    OpenWindowOf(kHero);
    // A level that lands while the window is open must survive the spending.
    Change(kHero, [](TPlayerCharacter& row) { row.level = 2; });
    Press("detailContent3_VIT_DEX/r_plus");
    // One point has raised DEX from 20 to 21, and the level written behind the window's back is
    // still there, so only the spending was saved.
    EXPECT_EQ(Row(kHero).Dex, 21);
    EXPECT_EQ(Row(kHero).level, 2);
    for (int i = 0; i < 4; ++i) Press("detailContent3_STR_INT/l_plus50");  // With 49 points left the step is 10.
    EXPECT_EQ(Hero().charparam()->Str, 60);
    // Four steps of 10 take the 49 points down to 9 and STR from 20 to 60. With fewer than ten
    // left, the button for big steps goes away.
    EXPECT_EQ(Row(kHero).statusPoint, 9);
    Play("gone l_plus50 0");

    const int gems = Gems();
    Press("detailContent8_status/plus");
    Play("see \"Buy Status Point x2?\" 0\nsee \"Gems: 1\" 0");
    Press("alert_menu/yes");
    Press("alert_menu/yes");
    // Two points for one gem: 9 become 11, and the second press of yes must not buy again.
    EXPECT_EQ(Gems(), gems - 1);
    EXPECT_EQ(Row(kHero).statusPoint, 11);

    Confirm("plusad");
    // Handed over while the window is open. Its candy button has to appear without the window
    // being opened anew.
    Owned().GetItem(kGiantCandy, 1, false);
    Play("gone advert_card\nawait candy2 3\ngone candy1 0\ngone detailContent8_status/plus 0");
    // The advert gives two points as well, so 11 become 13.
    EXPECT_EQ(Row(kHero).statusPoint, 13);
    // Cleared so that the flag checked below can come only from eating the candy.
    InventoryManagerBase::IsDataChange.clear();
    Press("candy2");
    // The candy is worth 30 points. It was the only one, so its button disappears afterwards.
    EXPECT_EQ(Row(kHero).statusPoint, 43);
    EXPECT_TRUE(InventoryManagerBase::IsDataChange[INVENTORY_TYPE::ITEM]);
    Play("gone candy2 0");
}

TEST_F(Characters, PointsToSpendAreInViewWhenTheStatusTabOpensAndAfterEachSpending) {
    EnterYard();
    // Looked up anew on each call, because a spending builds the window again and an older
    // reference could be stale.
    const auto scroll = [] {
        return ExClass::Parts(ItemDetailManager::Instance()->LastObject())
            ->Get("content_group")
            ->GetInChildren<ScrollView>();
    };
    const auto inView = [&scroll](const char* row) {
        // The content's parent is the visible part of the list. A row counts as in view only when
        // both of its opposite corners lie inside.
        const Rect view = scroll()->content->object().parent()->Get<Box>()->ScreenRect();
        const Rect rect = scroll()->content->object().Find(row)->Get<Box>()->ScreenRect();
        return view.Contains(rect.Min()) && view.Contains(rect.Max());
    };
    const auto expectSpendingInView = [&inView] {
        for (const char* row :
             {"detailContent3_STR_INT", "detailContent3_VIT_DEX", "detailContent3_AGI_LUK", "detailContent8_status"})
            EXPECT_TRUE(inView(row)) << row;
    };
    OpenWindowOf(kHero);  // A new player's with its first points.
    // More than one point is needed, so that some are left after the single spending below.
    ASSERT_GT(Row(kHero).statusPoint, 1);
    expectSpendingInView();
    Press("detailContent3_STR_INT/l_plus");  // The window is built again.
    expectSpendingInView();

    // Once they are spent, the list starts from its top again, with the rules' own rows first.
    Change(kHero, [](TPlayerCharacter& row) { row.statusPoint = 0; });
    // Closed and opened again, since changing the row does not rebuild the window that is already
    // up.
    Press("detailMenu/close_btn");
    OpenWindowOf(kHero);
    // A normalized position of 1 is the top of the list. The points row is then out of view, which
    // shows that the earlier cases needed the scrolling.
    EXPECT_FLOAT_EQ(scroll()->normalizedPosition().y, 1);
    EXPECT_FALSE(inView("detailContent8_status"));
}

TEST_F(Characters, TheVitAndAgiRowsStandLowerAndCoverNothingBelow) {
    EnterYard();
    OpenWindowOf(kHero);
    const Ref<Object> content =
        ExClass::Parts(ItemDetailManager::Instance()->LastObject())->Get("main_viewport_content");
    const auto rectOf = [&content](const char* row) { return content->Find(row)->Get<Box>()->ScreenRect(); };
    const Rect str = rectOf("detailContent3_STR_INT"), vit = rectOf("detailContent3_VIT_DEX"),
               agi = rectOf("detailContent3_AGI_LUK"), points = rectOf("detailContent8_status");
    // Side by side they would stand one row's height apart.
    EXPECT_EQ(str.height, 20);
    // Rows are 20 high and y grows upwards. VIT stands 10 lower than its place below STR, and AGI
    // 20 lower, so the distances are 30 and 60 where 20 and 40 would be the plain ones.
    EXPECT_EQ(str.y - vit.y, 20 + 10);
    EXPECT_EQ(str.y - agi.y, 40 + 20);
    // The bottom of the AGI row meets the top of the points row: no overlap and no gap, although
    // the row was moved down.
    EXPECT_EQ(agi.y - points.Max().y, 0) << "the stat points below";
}

TEST_F(Characters, AStatsExplanationStaysForAsLongAsItsNameIsHeld) {
    EnterYard();
    OpenWindowOf(kHero);
    Play("see \"Hold a stat's name down to see what it does.\" 0");
    // The finger stays down for three seconds, after which the explanation must still be there.
    // Only lifting it may close it.
    Play("down detailContent3_VIT_DEX/l_bg\nawait quick_detail_menu 1\nwait 3\nsee \"softens physical hits\" 0");
    Play("up\ngone quick_detail_menu 2");
}

TEST_F(Characters, AStatRaiseThatCannotBeWrittenIsToldOfAndSpendsNothing) {
    EnterYard();
    OpenWindowOf(kHero);
    const TPlayerCharacter before = Row(kHero);
    // The trigger refuses any insert into the table, so saving the raised stat fails while reading
    // still works.
    Repository::PlayerDB().ExecuteNonQuery(
        "create trigger full before insert on TPlayerCharacters begin select raise(abort, 'full'); end");
    Play("allow full");
    Press("detailContent3_VIT_DEX/r_plus");
    Play("see \"couldn't be saved\" 0");
    Press("alert_menu/yes");
    // Both values have to be as before, or a point would be lost or a stat gained for nothing.
    EXPECT_EQ(Row(kHero).Dex, before.Dex);
    EXPECT_EQ(Row(kHero).statusPoint, before.statusPoint);
}

TEST_F(Characters, AnExtraSkillIsBoughtReplacedAndRemoved) {
    EnterYard();
    // Nine slots are set, yet the window stops at Ex6.
    Owned().GetPlayerData(kHero)->baseMonsterData->extraSkillSlot = 9;
    Owned().GetItem(kHeroCard, 500, false);
    OpenWindowOf(kHero);
    Play("await text=Ex6 0\ngone text=Ex7 0");
    // The first skill on sale for a rank. It is expected behind the first button of the list, so
    // the test need not name a skill.
    const auto skillOf = [](int rank) { return DbHelperMaster::Instance()->GetBuyableMPassiveSkill(rank).front(); };

    Press("text=Ex2");
    Confirm("main_viewport_content/btn[0]");
    // Slots count from 0, so the button Ex2 fills slot 1.
    EXPECT_EQ(Row(kHero).GetExSkillIdAtSlot(1), skillOf(1)->id);

    Press("text=Ex2");
    Play("see \"" + skillOf(1)->name() + "\" 0\nshot bought_skill.png");
    // On a filled slot the left button leads back to the skills on sale and the right one removes
    // the skill.
    Press("buttom_btn_l/commonBtn");
    Press("text=Rank3");
    Confirm("main_viewport_content/btn[0]");
    EXPECT_EQ(Row(kHero).GetExSkillIdAtSlot(1), skillOf(3)->id);

    Press("text=Ex2");
    Confirm("buttom_btn_r/commonBtn");
    EXPECT_EQ(Row(kHero).GetExSkillIdAtSlot(1), 0);
    // Both skills were paid in full. Neither the replacement nor the removal gives cards back.
    EXPECT_EQ(Stock(kHeroCard), 500 - skillOf(1)->price - skillOf(3)->price);
}

TEST_F(Characters, APetCanBecomeTheMainCharacterWhereTheOldOneStood) {
    EnterYard();
    // Moved away from the starting place, so that a new main character put there by default would
    // be noticed.
    WalkTo({18, 13});
    const Vec2 place = Hero().object().position();
    OpenWindowOf(kSecond);
    Press("text=Pet");
    Play("see \"joins you as a pet\" 1\ngone detailMenu 1");
    EXPECT_EQ(PetsOnField(), 1);

    Settle();
    Press("pet_group/1/frame");
    Press("text=Equip");
    Play("see \"takes the lead\" 2\ngone detailMenu 1\ngone lock_menu 1");
    EXPECT_EQ(Hero().charparam()->tplayer_id, kSecond);
    EXPECT_EQ(Vec2(Hero().object().position()), place);
    // The old main character is left unequipped and does not become a pet in exchange, so the
    // field has no pets.
    EXPECT_TRUE(Row(kHero).isNotEquip());
    EXPECT_EQ(PetsOnField(), 0);
}

TEST_F(Characters, PetSlotsAreBoughtFilledAndEmptiedAndFriendsLeaveForGood) {
    ReachLobby();
    Owned().EquipPet(kSecond);
    Owned().EquipPet(*Owned().GetCharacter(4));
    const int third = *Owned().GetCharacter(10);
    // Brings the gems to exactly 149. The third slot takes 50 of them, and the 99 left are one
    // short of the last slot's price.
    StoreHelper::Instance()->GiveFreeGem(149 - Gems());
    Saved().AddFriend({.userId = "ann", .monId = 21, .level = 3});
    EnterYard();
    Open(&UIManager::OpenCharMenu);
    const auto slots = [] { return +Owned().GetCurrentUserData()->maxPet; };

    Confirm("pet_group/3/frame");
    Press("alert_menu/yes");
    EXPECT_EQ(Gems(), 99);
    Confirm("pet_group/4/frame");  // The last one costs 100.
    // Declines the offer that follows the failed purchase. The gems and the three slots stay as
    // they were.
    Press("alert_menu/no");
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(slots(), 3);

    OpenWindowOf(third);
    Press("text=Pet");
    Settle();
    // Two pets from the start and the new one in the bought slot. The friend is kept in a list of
    // its own and is not counted.
    EXPECT_EQ(PetsOnField(), 3);
    Play("wait 2\nshot party.png");
    // Dragging a pet from its slot onto the list takes it off.
    Do("down pet_group/1/frame\nwait 1\nup content_drop");
    EXPECT_TRUE(Row(kSecond).isNotEquip());
    Play("gone content_drop 1");

    // Saved while the friend is still there, so that the empty list read back below can come only
    // from a save made at the dismissal.
    PlayingDataSaveManager::Instance()->Save();
    ASSERT_THAT(PlayerGenerateManager::Instance()->friendList, SizeIs(1));
    Confirm("pet_group/f1/frame");
    EXPECT_THAT(PlayerGenerateManager::Instance()->friendList, IsEmpty());
    Play("gone pet_group/f1/head 0");
    // A second manager loads the stored data for itself, which proves that the dismissal was
    // written and not just made in memory.
    const Ref<PlayingDataSaveManager> reloaded = Object::Create("saves")->Add<PlayingDataSaveManager>();
    Wait(0.1f);
    EXPECT_THAT(reloaded->pData.friendData, IsEmpty());
}

TEST_F(Characters, RebirthTakesOneCandle) {
    EnterYard();
    Change(kHero, [](TPlayerCharacter& row) { row.level = Define::MAX_CHAR_LEVEL; });
    // Brings the running game in line with the row that was changed behind it.
    PlayingData::Instance()->UpdatePlayingAfterReborn();
    OpenWindowOf(kHero);
    Play("see MAX 0");
    Press("text=Rebirth");
    Play("see \"You need Wishing Candle\" 0");
    Press("alert_menu/no");

    // Two candles, so that a second rebirth could be paid for and would be noticed.
    Owned().GetItem(kWishingCandle, 2, false);
    const auto rebirth = ClickOf("Rebirth");
    // Both calls run before a frame has passed, so the first must bar the second by itself.
    rebirth();
    rebirth();
    Play("see \"is reborn\" 2\ngone text=Rebirth 2");
    EXPECT_EQ(Stock(kWishingCandle), 1);
    EXPECT_EQ(Hero().charparam()->lv, 1);
    EXPECT_EQ(Row(kHero).reborn, 0);
}

TEST_F(Characters, EvolutionHandsTheStatsOnOrChangesNothing) {
    EnterYard();
    Change(kSecond, [](TPlayerCharacter& row) {
        row.reborn = 10;
        row.level = 30;
        row.Str = 777;
        // Already at the limit, so what evolution adds must not push it higher.
        row.Vit = Define::MAX_HPSP;
    });
    const auto next = Owned().GetPlayerData(kSecond)->baseMonsterData->GetEvoTo();
    const auto egg = DbHelperMaster::Instance()->GetMItem({.charId = next->id}).front();
    OpenWindowOf(kSecond);
    // With no egg pointing to the next form, the evolution cannot be completed, and the old
    // character has to keep its level of 30.
    egg->charId = 0;
    Confirm("text=Evolve");
    EXPECT_EQ(Row(kSecond).level, 30);

    egg->charId = next->id;
    const auto evolve = ClickOf("Evolve");
    evolve();
    evolve();
    Wait(1);
    for (int question = 0; question < 3; ++question) Press("alert_menu/yes");  // Twice to evolve, then to take a look.
    // The 777 handed on shows as 797. The press below adds one more point, hence 798 in the heir's
    // row.
    Play("see 797 0");
    Press("detailContent3_STR_INT/l_plus");
    const auto characters = Owned().GetAllPlayerData();
    // The hero and the heir: the old form is gone, and the second click has not produced another.
    ASSERT_THAT(characters, SizeIs(2));
    const TPlayerCharacter& heir = *characters.back()->tPlayerCharacter;
    EXPECT_THAT((std::vector<int>{heir.baseMonsterId, heir.level, heir.reborn, heir.Str, heir.Vit, heir.Luk}),
                ElementsAre(next->id, 1, 0, 798, Define::MAX_HPSP, 2));
}

TEST_F(Characters, ASaleIsPaidOnce) {
    EnterYard();
    const int id = *Owned().GetCharacter(DbHelperMaster::Instance()->GetMMonster({.rank = 3}).front()->id);
    Change(id, [](TPlayerCharacter& row) { row.reborn = 2; });
    const int coins = Coins();
    OpenWindowOf(id);
    const auto sell = ClickOf("Sell");
    sell();
    sell();
    // Both clicks have asked their question by now, so yes is pressed twice and only the first may
    // pay.
    Wait(1);
    Press("alert_menu/yes");
    Press("alert_menu/yes");
    Play("gone detailMenu 0");
    EXPECT_FALSE(Owned().GetPlayerData(id));
    EXPECT_EQ(Coins(), coins + 21'000);
}

TEST_F(Characters, AWindowClosedInTheMiddleOfAnActionLosesNothingAndDisturbsNoOther) {
    EnterYard();
    ItemDetailManager& windows = *ItemDetailManager::Instance();
    const auto show = [&](const auto& owned, INVENTORY_TYPE type) {
        // The record is converted from the owned row, and its type is set by hand to the kind of
        // window wanted.
        const auto record = InventoryDataConnector::DoConvertData(owned);
        record->inventoryType = type;
        windows.ShowDetail(record);
        Wait(2.5f);  // Until the lock screen may come again.
    };
    const auto interrupt = [&](const char* button) {
        show(Owned().GetPlayerData(kSecond), INVENTORY_TYPE::CHARACTER);
        ClickOf(button)();
        // The window goes away in the same frame as the click, so the action has to finish without
        // it and still lift the lock screen.
        windows.ForceCloseDetail();
        Play("wait 2.5\ngone lock_menu 0\ngone chartop 0");
    };
    Change(kSecond, [](TPlayerCharacter& row) { row.level = Define::MAX_CHAR_LEVEL; });
    Owned().GetItem(kWishingCandle, 2, false);
    // This window stays open beneath all the interrupted ones, and the last line checks that it is
    // still there.
    show(Owned().LeftItem(kWishingCandle), INVENTORY_TYPE::ITEM);

    interrupt("Rebirth");
    // The question outlives the window that asked it, and answering yes still completes the
    // rebirth for one candle.
    Press("alert_menu/yes");
    EXPECT_EQ(Row(kSecond).level, 1);
    EXPECT_EQ(Stock(kWishingCandle), 1);
    interrupt("Pet");
    EXPECT_EQ(PetsOnField(), 1);
    interrupt("Equip");
    EXPECT_EQ(Hero().charparam()->tplayer_id, kSecond);

    // The same pooled window again: its own button must still close it.
    show(Owned().GetPlayerData(kHero), INVENTORY_TYPE::CHARACTER);
    // Two windows are open, so two close buttons match the name. Index 1 must close the
    // character's window and leave the item's.
    Press("close_btn[1]");
    Play("gone chartop 0\nsee \"Wishing Candle\" 0");
}

TEST_F(Characters, AWarpWhileAWindowOpensLeavesNoLockScreen) {
    EnterYard();
    UIManager::Open(&UIManager::OpenStatusMenu);
    Play("await lock_menu 1");
    const Ref<GameMainController> yard = GameMainController::Instance();
    Scenes::Load("GameScene");
    // A reference turns false once its object is destroyed, so this waits until the old yard is
    // gone and the new one has a player ready.
    PlayUntil([&] { return !yard && GameMainController::ReadyPlayer(); });
    Play("gone lock_menu 2");
}

class CharacterScreens : public Characters, public WithParamInterface<const char*> {};

TEST_P(CharacterScreens, EveryViewFits) {
    options.language = GetParam();
    EnterYard();
    // Takes a screenshot named after the view and the language, then checks that the texts fit.
    const auto look = [&](const char* view) { Play(Format("wait 1\nshot {0}_{1}.png\nfits", view, GetParam())); };
    const int rare = *Owned().GetCharacter(kTopRankSpecies);
    // A large number of points, to test the layout with a wide figure and every spending button it
    // brings.
    Change(rare, [](TPlayerCharacter& row) { row.statusPoint = 5000; });
    Open(&UIManager::OpenItemMenu);
    look("item_tab");
    Press("top_char/frame_img");
    look("hero");
    Play("down detailContent3_AGI_LUK/r_bg\nawait quick_detail_menu 1");
    look("explanation");
    Play("up\ngone quick_detail_menu 2");
    Press("detailMenu/close_btn");

    Open(&UIManager::OpenCharMenu);
    OpenWindowOf(rare);
    look("rare");
    Press("middle_btn_group/commonBtn[2]");
    look("locked_skill");
    Press("text=Ex1");
    look("skill_shop");
    Press("detailMenu/close_btn");

    // Made from the species and not from an owned character, so there is nothing to spend: no plus
    // button and no points row.
    ItemDetailManager::Instance()->ShowDetail(InventoryDataConnector::DoConvertData(MMonster::Get(1)));
    look("library");
    Play("gone l_plus 0\ngone detailContent8_status 0");
}

INSTANTIATE_TEST_SUITE_P(, CharacterScreens, Values("en", "ja"), [](const auto& run) { return run.param; });

TEST_F(Characters, TheNameIsEditedSavedOrLeft) {
    EnterYard();
    Owned().UpdateName("Mel");
    for (const char* button : {"homeBtn", "other_setting", "system_btn", "config_menu/editBtn"}) Press(button);
    // Typing adds to the name already in the box, giving Melxx. Cancel has to drop it without
    // saving.
    Play("type xx\nsee Melxx 1\nfits\nshot name_box.png");
    Press("cancelBtn");
    Play("gone text=Melxx 0");
    EXPECT_EQ(TUserData::UserName(), "Mel");

    Press("config_menu/editBtn");
    Play("type 's_long_name");
    Press("saveBtn");
    // The name is cut after ten characters, and the apostrophe has to survive being stored.
    EXPECT_EQ(TUserData::UserName(), "Mel's_long");
    Play("gone saveBtn 0\ngone text=Mel 0");  // The home menu behind has a box too.

    // Put away in the middle of an edit, with its buttons half faded.
    Press("config_menu/editBtn");
    Play("type zz");
    const auto boxes = Object::FindComponents<UserBoxManager>();
    // More than one box can exist at a time. The one being edited is known by its visible save
    // button.
    const Ref<UserBoxManager> box = *std::ranges::find_if(boxes, [](const auto& b) { return b->saveBtn->IsActive(); });
    const std::vector<Ref<Image>> images = box->saveBtn->GetAllInChildren<Image>();
    ASSERT_FALSE(images.empty());
    for (const Ref<Image>& image : images) image->color.a = 0.3f;
    // Switching the object off and on must end the edit: the typed zz is dropped, the edit button
    // returns and the half-faded images are fully opaque again.
    box->object().SetActive(false);
    box->object().SetActive(true);
    EXPECT_EQ(box->ipf->text(), "Mel's_long");
    EXPECT_TRUE(box->editBtn->IsActive());
    for (const Ref<Image>& image : images) EXPECT_EQ(image->color.a, 1);
}

}  // namespace
}  // namespace gf
