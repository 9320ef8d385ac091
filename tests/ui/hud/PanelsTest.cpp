/*
 * Plays the HUD on a running field through scripted taps and waits, then compares what its panels
 * show, where they stand and what they leave in the save. Each test enters a map, sets the scene
 * by calling the hub or writing to the save, and reads the result through paths below the hub. The
 * waits are part of what is tested, since many expectations hold only during an animation or just
 * after it. The later tests deal with geometry: a tap on a panel must not move the main character,
 * and pads and keepers must stay uncovered wherever the camera may rest.
 */
#include <fmt/format.h>

#include <cmath>

#include "HudTest.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MStage.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/object/Template.h"
#include "field/camera/CameraController.h"
#include "field/map/GroundGenerate.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "field/movement/MovementController.h"
#include "field/npc/NPC.h"
#include "inventory/InventoryDataConnector.h"
#include "rules/GameParameterHelper.h"
#include "rules/PlayingData.h"
#include "rules/boost/Products.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/UI_ComboMenu.h"
#include "ui/hud/UI_LogMenu.h"

namespace gf {
namespace {

/// A keeper talks once the main character has come this near.
constexpr float kTalkReach = 2.5f;
/// The steps up to a pad, where the player looks for it.
constexpr float kLastSteps = 4;
/// What stands this near the main character is a tap away, in the near view and the far one alike.
constexpr float kNearCells = 5;

TEST_F(HudTest, GaugesGlideAndAreRightAfterAClosingCutsAGlideShort) {
    EnterYard();
    Play("tap status_menu_btn\nwait 1.5");
    EXPECT_EQ(TextOf("status_menu/hp_text"),
              fmt::format("{}/{}", ToInt(Stats().hp), ToInt(Stats().maxHp() + Stats().hpPlus)));
    EXPECT_EQ(TextOf("status_menu/exp_text"), "LV 1(00.0%)");

    Stats().exp = Stats().MaxExp() / 2;
    // Worked out from the stored exp instead of written as 0.5, so that a halving that rounds is
    // matched here.
    const float half = static_cast<float>(Stats().exp) / static_cast<float>(Stats().MaxExp());
    // A reference, so that each later expectation reads the gauge as it stands at that moment.
    const float& fill = Part<Image>("exp_gauge").fill;
    Wait(0.3f);
    EXPECT_GT(fill, 0);
    // The closing comes while the fill is still between 0 and half, and it stays short of half
    // while the panel is shut. The reopened panel has to put it right: the same 0.3 seconds that
    // only had to move it before must now end at the exact value.
    Play("tap status_menu_btn\ngone hp_text\nwait 0.5");
    EXPECT_LT(fill, half);
    EXPECT_FALSE(Saved().UI_Status_ON);
    Play("tap status_menu_btn\nwait 0.3");
    EXPECT_FLOAT_EQ(fill, half);
}

TEST_F(HudTest, TheMiniMapCyclesFollowsThePlayerAndOutlastsAWarp) {
    EnterYard();  // Ten units to a cell.
    Play("tap status_menu_btn\nwait 0.6\ntap map_btn");
    WalkTo({17, 14});
    EXPECT_EQ(Part<Box>("map_frame").size(), Vec2(100));
    // Cell {17, 14} lies at 170, 140 on the picture. To bring it to the middle of a frame of 100,
    // at 50, 50, the picture moves by 50 - 170 = -120 and 50 - 140 = -90.
    EXPECT_EQ(Part<Box>("map_img").anchoredPosition(), Vec2(-120, -90));
    // The pin points with its lower end, 8 below its centre, so that end and not the pin's own
    // middle must meet the middle of the frame.
    const Vec2 tip = Part<Box>("pin").ScreenRect().Center() - Vec2(0, 8);
    EXPECT_LT(Distance(tip, Part<Box>("map_frame").ScreenRect().Center()), 0.01f);

    Play("tap map_btn\nwait 0.2");
    EXPECT_EQ(Part<Box>("map_img").anchoredPosition(), Vec2(0));
    // The large map keeps its picture still and moves the marker instead: 170 across and 140 + 8
    // up, the 8 being the height of the pin's centre above its tip.
    EXPECT_EQ(Part<Box>("player_img").anchoredPosition(), Vec2(170, 148));
    EnterYard();
    EXPECT_EQ(Part<Box>("map_frame").size(), Vec2(300));

    Play("tap map_btn\nwait 0.2");
    EXPECT_FALSE(Shown("map_img"));
    EXPECT_EQ(Saved().UI_Status_Map_STATUS, MAP_STATUS::HIDE);
}

TEST_F(HudTest, AComboLastsTenSecondsFromItsLastHitAndItsBonusIsCapped) {
    EnterYard();
    Hub().PlusCombo(30);
    Wait(8);
    Hub().PlusCombo(12);
    EXPECT_EQ(TextOf("combo_menu/count_text"), "2Hit");
    EXPECT_EQ(TextOf("dmg_text"), "42 Dmg");
    EXPECT_EQ(TextOf("combo_menu/exp_text"), "EXP2 %");
    // This is 13.2 seconds after the first hit and 5.2 after the second. A time counted from the
    // first would be over, while one renewed by the second is about half used.
    Wait(5.2f);
    EXPECT_NEAR(Part<Image>("combo_menu/gauge").fill, 0.5f, 0.02f);

    // With the two before, 122 hits at one percent each would make 222, well past the cap of 200.
    // The value is a percentage in which 100 means no bonus.
    for (int hit = 0; hit < 120; ++hit) Hub().PlusCombo(1);
    EXPECT_EQ(UI_ComboMenu::expPlus, 200);
    Play("wait 10\nawait dmg_text 0\ngone dmg_text 1\nwait 0.5");
    EXPECT_EQ(UI_ComboMenu::expPlus, 100);
    // The ended combo must leave nothing behind: a total carried over would read 42 + 120 + 7 =
    // 169.
    Hub().PlusCombo(7);
    EXPECT_EQ(TextOf("combo_menu/count_text"), "1Hit");
    EXPECT_EQ(TextOf("dmg_text"), "7 Dmg");
}

TEST_F(HudTest, RealHitsBuildAComboThatRaisesExperience) {
    Enter(MAPENUM::PUD_FLD_001);
    // Taken before the first hit, as the value without a combo that the later one must exceed.
    const float plain = PlayingData::CalTotalExp(100);
    Play("tap status_menu_btn\ntap auto_btn\nsee 3Hit 60\nwait 0.1\nshot hud_fight.png");
    EXPECT_GT(UI_ComboMenu::TotalDamage, 0);
    EXPECT_GT(PlayingData::CalTotalExp(100), plain);
    Play("see \"LV 2(\" 120");
}

TEST_F(HudTest, TheBannerNamesTheMapAndItsLevelAndLeaves) {
    Enter(MAPENUM::PUD_FLD_001);
    EXPECT_EQ(TextOf("stage_name_menu/detail"), "Monster Lv 1\n(pud_fld_001)");
    Play("gone stage_name_menu/name 3\nwait 1");

    // The banner adds the two: 5 for the map ahead and 3 from the save give level 8.
    WarpPoint::NextMapLv = 5;
    Saved().dugeonLvPlus = 3;
    Hub().ShowStageName();
    Play("see \"Monster Lv 8\" 1");
}

TEST_F(HudTest, ATalkTurnsItsPagesAndThenActsOrCloses) {
    EnterYard();
    int acted = 0;
    // Each # ends a page, so two in a row leave an empty page between A and C. Three pages take
    // three taps, and only the last one may run the action.
    Hub().ShowTalk("A##C", [&] { ++acted; }, "Baker");
    Wait(0.4f);
    for (const char* page : {"A", "", "C"}) {
        EXPECT_EQ(TextOf("msg_text"), page);
        EXPECT_EQ(acted, 0);
        Play("tap mask_btn");
    }
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(Shown("talk_menu/name_group"));

    // These calls follow one another without a wait, so a closing begun for an earlier talk must
    // not take down the last one. That one has no speaker, which hides the name group, and no
    // action, so its final tap closes it.
    Hub().CloseTalk();
    Hub().ShowTalk("Closed while it opens");
    Hub().CloseTalk();
    Hub().ShowTalk("Straight after");
    Play("wait 0.5\nsee \"Straight after\" 0");
    EXPECT_FALSE(Shown("talk_menu/name_group"));
    Play("tap mask_btn\ngone msg_text 1");
}

TEST_F(HudTest, AChoiceActsOnceAfterClosingAndMayLeadStraightToAnother) {
    EnterYard();
    std::string chosen;
    const auto second = [&] {
        // An entry with an empty action gets no button, and the others keep their places: x is
        // left out, y is c2 and z is c3.
        Hub().ShowChoice({"x", "y", "z"}, {{}, [&] { chosen += "y"; }, [&] { chosen += "z"; }});
    };
    Hub().ShowChoice({"a", "b"}, {[&] { chosen += "a"; }, second});
    // The buttons are not enabled while the choice is still opening, hence the wait before the
    // first tap.
    EXPECT_FALSE(Part<CommonButton>("c1").enabled());
    EXPECT_FALSE(Shown("c3"));

    Play("wait 0.4\ntap c2\nawait c3\nwait 0.25");
    EXPECT_FALSE(Shown("c1"));
    Play("tap c3");
    // The tap alone does nothing yet, as the action runs only after the menu has closed. This is
    // what lets the first choice's action open a second one under the same button names.
    EXPECT_EQ(chosen, "");
    Play("gone c3 1\nwait 0.5");
    EXPECT_EQ(chosen, "z");
}

TEST_F(HudTest, TheQuickDetailBoxStaysOnScreenAndClosesAtEveryRelease) {
    EnterYard();
    Play("gone words\nwait 0.2");  // The day's bonus event is announced first.
    const auto card = Owned().GetSkillDataByTPlayerCardtId(Owned().GetCard(1, false));
    const auto record = InventoryDataConnector::DoConvertData(card);
    record->inventoryType = INVENTORY_TYPE::CARD;
    // Gives the button the card's record to explain, so that holding it down opens the box.
    Part<CommonButton>("homeBtn").SetExplainText(record);

    Play("down homeBtn\nwait 0.8\nshot hud_quick_detail.png");
    EXPECT_THAT(TextOf("words"), testing::StartsWith("Flanling Card\n★\nLv.0   Rank:0\nActive : Mochi Punch\n"));
    EXPECT_FLOAT_EQ(Part<Box>("quick_detail_menu/main_box").ScreenRect().Max().x, 300);
    // The first release comes with the box open, the second after a hold of only 0.5 seconds.
    // Neither may leave a box behind.
    Play("up\nhold homeBtn 0.5\nwait 0.8");
    EXPECT_FALSE(Shown("quick_detail_menu"));
}

TEST_F(HudTest, QuickAlertsPileUpAndTheLastOneSetsTheTime) {
    EnterYard();
    Play("gone words\nwait 0.2");
    // An alert joins one that still stands, so the day's announcement had to leave first or it
    // would head this text.
    Hub().ShowQuickAlert("one", 1);
    Wait(0.5f);
    Hub().ShowQuickAlert("two", 3);
    Wait(3);
    // 3.5 seconds have passed since the first alert, whose own time was 1. The box still stands
    // because the second set the time anew to 3.
    EXPECT_TRUE(Shown("words"));
    EXPECT_EQ(TextOf("words"), "one\n----------------------\ntwo");
    Play("gone words 1");
    Hub().ShowQuickAlert("three", 1);
    EXPECT_EQ(TextOf("words"), "three");
}

TEST_F(HudTest, ALogKeepsTheNewestTenLines) {
    EnterYard();
    const Ref<Object> menu = LoadTemplate("game/hud/log")->Clone(Hub().object());
    // Eleven lines, 0 to 10, are gathered before the menu opens, so the oldest one has to drop
    // out.
    for (int line = 0; line <= 10; ++line) Hub().logMsg.push(std::to_string(line));
    menu->SetActive(true);
    menu->Get<UI_LogMenu>()->Open();
    Play("wait 0.2\nfits\nshot hud_log.png");
    EXPECT_EQ(menu->GetInChildren<Label>()->text(), "1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
}

TEST_F(HudTest, TheOfflineChatStripShowsWholeLinesAndSaysHowToChat) {
    ReachLobby();
    Saved().UI_Log_ON = true;
    EnterYard();
    for (int line = 1; line <= 8; ++line) Hub().ShowLogMessage("Picked up candy " + std::to_string(line));
    Play("wait 0.5\nshot hud_chat_offline.png");
    // The hint on how to chat stays beneath the newest message, so the text must end with both.
    const Label& log = Part<Label>("online_chat/content");
    EXPECT_THAT(log.PlainText(), testing::EndsWith("candy 8\n" + ExClass::Text(static_cast<MTEXT_NUM>(3112))));

    // The lines stand on the strip's bottom, so the one at its top is whole when the window is a number of lines high.
    const float line = log.size * log.lineSpacing;
    const float window = Part<Box>("online_chat/log").ScreenRect().height;
    // Rules out a collapsed strip, which would pass the next check: a height of 0 is a whole
    // number of lines too.
    EXPECT_GT(window, 4 * line);
    // With lines of 12, a window of 60 holds exactly five and passes, while one of 66 is 6 too
    // high and would cut a line.
    EXPECT_NEAR(window, std::floor(window / line) * line, 0.5f);
}

// TEST_P needs a fixture that carries its parameter, here the map on which the panels are tried.
class PanelTaps : public HudTest, public testing::WithParamInterface<MAPENUM> {};

// Detects a tap that got through by its effect: the main character's position is taken before the
// tap and again 1.5 seconds later, and must not have changed at all.
TEST_P(PanelTaps, NoTapOnAPanelReachesTheFieldBeneath) {
    ReachLobby();
    OpenEveryPanel();
    NonProductGoldPlus::Instance()->ActivateAfterAds();  // Its icon stands among the notices.
    Enter(GetParam());
    Play("gone words 5\ngone stage_name_menu/name 5\nawait q2\nwait 0.5\nshot panels.png");
    const auto standing = [] { return Hero().object().position(); };
    // Those that come and go are called up before the tap. The mini-map comes last: a tap there makes it as large as
    // the screen's top half.
    const struct {
        const char* panel;
        // Empty for a panel that is there all the time; an empty function counts as false in the
        // loop below.
        std::function<void()> show;
    } rows[] = {
        {"status_menu/hp_row", {}},
        {"status_menu/sp_row", {}},
        {"status_menu/exp_row", {}},
        {"push_menu/gold", {}},
        {"q1/title", {}},
        {"q2/detail", {}},
        {"online_chat/log", {}},
        {"online_chat/main_box", {}},
        {"skill_menu/1", {}},
        {"stage_name_menu/ribbon", [] { Hub().ShowStageName(); }},
        {"stage_name_menu/detail", [] { Hub().ShowStageName(); }},
        {"map_frame", {}},
    };
    for (const auto& [panel, show] : rows) {
        if (show) {
            show();
            Play(fmt::format("await {}\nwait 0.3", panel));
        }
        // A monster that came near would draw the main character into a fight, and a walk that a tap before set off
        // would go on: so a failure names only the panel that let a tap through.
        for (const Ref<Monster>& monster : MonsterGenerateManager::Instance()->object().GetAllInChildren<Monster>())
            monster->object().SetActive(false);
        Hero().movementController()->StopPlayer();
        const Vec3 before = standing();
        // The tap is aimed at a point and not at a named object, so whatever lies on top there
        // receives it.
        Play("tap " + PointOf(Part<Box>(panel)) + "\nwait 1.5");
        EXPECT_TRUE(standing() == before) << panel;
    }
}

// The map's enum name becomes the end of the test's name, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(In, PanelTaps, testing::Values(MAPENUM::PUD_TOWN_1001, MAPENUM::PUD_FLD_001),
                         [](const auto& map) { return std::string(EnumName(map.param)); });

// Goes through the maps, gathers the pads and keepers to be tapped and the places the camera may
// follow, then sets the camera to each place in both views. The main character never walks there,
// which keeps so many combinations affordable.
TEST_F(HudTest, EveryPadAndKeeperOfEveryMapCanBeTappedWhereTheCameraShowsIt) {
    ReachLobby();
    OpenEveryPanel();
    NonProductGoldPlus::Instance()->ActivateAfterAds();  // Its icon stands among the notices.
    std::vector<MAPENUM> maps;
    for (const auto& stage : DbHelperMaster::Instance()->GetMStageList()) {
        const auto map = static_cast<MAPENUM>(stage->id);
        // The tutorial's map is played through its own steps.
        if (map != MAPENUM::TRN_052 && TemplateExists(GroundGenerate::kTemplateFolder + ToLower(EnumName(map))))
            maps.push_back(map);
    }
    // Without this the loop would pass on an empty list, for instance if no template were found
    // under the names built above.
    ASSERT_GT(maps.size(), 150u);

    for (const MAPENUM map : maps) {
        Enter(map);
        Play("gone words 5\nawait q3 2\nwait 0.3");
        // A suggestion may be offered on any map.
        Below("extra_push")->SetActive(true);
        // Holds the working pads first and then the keepers. The keepers also get a list of their
        // own, because the places tried around them differ from those around a pad.
        std::vector<Ref<Object>> targets;
        for (const Ref<WarpPoint>& pad : Object::FindComponents<WarpPoint>()) {
            if (pad->warpAble) targets.push_back(pad->object());
        }
        std::vector<Ref<Object>> keepers;
        for (const Ref<NPC>& keeper : Object::FindComponents<NPC>()) keepers.push_back(keeper->object());
        targets.insert(targets.end(), keepers.begin(), keepers.end());

        // Where the camera rests: on arrival, with the main character beside each pad and keeper, wherever a keeper's
        // talk stops it, within reach of the keeper on any side, and on the last steps up to a pad from any side.
        struct Place {
            Vec2 followed;
            std::string why;
        };
        std::vector<Place> places = {{Vec2(Hero().object().position()), "on arrival"}};
        for (const Ref<Object>& target : targets)
            places.push_back({Vec2(target->position()), "beside " + target->name()});
        // Adds each open cell within reach of the target, walking the square around it and
        // dropping its corners. With a reach of 4 and a target exactly on its cell, a step of 4, 0
        // is kept, while 3, 3 is about 4.24 away and is left out.
        const auto around = [&places](const Ref<Object>& target, float reach, const char* why) {
            const Cell at = CellAt(Vec2(target->position()));
            const int cells = ToInt(reach);
            for (int dx = -cells; dx <= cells; ++dx) {
                for (int dy = -cells; dy <= cells; ++dy) {
                    const Cell cell = at + Cell(dx, dy);
                    if (Distance(Vec2(cell), Vec2(target->position())) > reach ||
                        MapData::Instance()->IsBlock(cell.x, cell.y))
                        continue;
                    places.push_back({Vec2(cell), fmt::format("{} {} at {}, {}", why, target->name(), cell.x, cell.y)});
                }
            }
        };
        for (const Ref<Object>& keeper : keepers) around(keeper, kTalkReach, "after a talk with");
        for (const Ref<Object>& pad : targets) {
            // The list also contains keepers, which have no WarpPoint and are passed over here.
            if (pad->Get<WarpPoint>()) around(pad, kLastSteps, "on the way to");
        }

        // In the far view, and in the near one that indoors and the zoom option bring.
        Object& camera = Camera::Main()->object();
        // Position and zoom are put back after the last place, so that the next map starts from
        // the same state.
        const Vec3 kept = camera.position();
        const bool zoomed = Saved().ZoomOn;
        for (const bool zoom : {false, true}) {
            // The setting has to be written before SwitchMode is called, both here and when it is
            // restored.
            Saved().ZoomOn = zoom;
            CameraController::Instance()->SwitchMode();
            for (const Place& place : places) {
                camera.SetPosition(CameraController::Instance()->RestingPlace(Vec3(place.followed, 0)));
                for (const Ref<Object>& target : targets) {
                    // Targets farther away need not be visible. Both reaches, 2.5 and 4, are below
                    // this limit, so a place chosen for a target still tests that target.
                    if (Distance(place.followed, Vec2(target->position())) > kNearCells) continue;
                    const Vec2 shown = Camera::Main()->ToScreen(Vec2(target->position()));
                    // Asks the canvas what lies at the target's point on the screen; nothing may
                    // be there, and the point itself must be inside the screen.
                    const Ref<Object> cover = Canvas::ObjectAt(shown);
                    // Screen y grows upwards, so the message turns it round and counts from the
                    // top, as one reads a picture.
                    EXPECT_TRUE(Screen::kBounds.Contains(shown) && !cover)
                        << EnumName(map) << (zoom ? " near " : " far ") << place.why << ": " << target->name() << " at "
                        << shown.x << ", " << Screen::kHeight - shown.y << (cover ? " under " + cover->FullPath() : "");
                }
            }
        }
        Saved().ZoomOn = zoomed;
        CameraController::Instance()->SwitchMode();
        camera.SetPosition(kept);
    }
}

TEST_F(HudTest, TheHubsButtonsStandInTheRowsAtTheTopAndTheBottom) {
    // Anywhere else a button would hide whatever walks beneath it, however the camera stands.
    constexpr float kRow = 46;
    EnterYard();
    for (const char* button : {"status_menu_btn", "online_chat_btn", "quest_view_btn", "extra_menu_btn", "auto_btn",
                               "skill_menu_btn", "homeBtn", "closeBtn", "extra_push"}) {
        const Rect rect = Part<Box>(button).ScreenRect();
        // The whole button has to fit into one of the two rows. One that reaches from 40 to 60
        // starts in the bottom row but ends above 46, and fails.
        EXPECT_TRUE(rect.y >= Screen::kHeight - kRow || rect.Max().y <= kRow)
            << button << " at " << rect.x << ", " << Screen::kHeight - rect.Max().y;
    }
}

TEST_F(HudTest, TheArenasFloorCardAndTheMapsNameLeaveTheMainCharacterInSight) {
    Enter(MAPENUM::PUD_TOWN_1001_TOWER_ENT_04);
    Play("warp up\nawait tower_menu/main_box\nawait stage_name_menu/main_box\nwait 0.4\nshot arena_arrival.png");
    // Both are measured only once they stand together, as the script waited for each, so the
    // overlap check below compares what is seen at one moment.
    const Rect name = Part<Box>("stage_name_menu/main_box").ScreenRect(),
               card = Part<Box>("tower_menu/main_box").ScreenRect();
    // From its feet to its head.
    for (const float height : {0.f, 0.5f, 1.f}) {
        const Vec2 shown = Camera::Main()->ToScreen(Vec2(Hero().object().position()) + Vec2(0, height));
        EXPECT_FALSE(name.Contains(shown)) << "under the map's name at " << Screen::kHeight - shown.y;
        EXPECT_FALSE(card.Contains(shown)) << "under the floor's card at " << Screen::kHeight - shown.y;
    }
    EXPECT_FALSE(name.Overlaps(card));
}

// The parameter is the language code in which the game is run.
class BusyHud : public HudTest, public testing::WithParamInterface<const char*> {};

TEST_P(BusyHud, FitsItsTexts) {
    // Has to be set before the lobby is reached, so that the texts are loaded in this language.
    options.language = GetParam();
    // State and language both go into the picture's name, such as hud_field_en.png, so the runs do
    // not overwrite each other's pictures.
    const auto look = [this](const char* name) {
        Play(fmt::format("wait 0.5\nfits\nshot hud_{}_{}.png", name, GetParam()));
    };
    ReachLobby();
    Saved().UI_Status_ON = Saved().UI_Skill_ON = true;
    Saved().UI_Status_Map_STATUS = MAP_STATUS::NORMAL;
    // Each thing is first added to the player's belongings, and the id that this returns is what
    // the shortcut slot is filled with.
    const int card = Owned().GetCard(3, false);
    Owned().EquipCard(card, true);
    PlayingUIDataSave& keys = PlayingDataSaveManager::Instance()->pUiData;
    keys.EquipShortcutSlot(card, SHORTCUT_TYPE::SKILL, 1, 1);
    keys.EquipShortcutSlot(Owned().GetItem(1, 120, false), SHORTCUT_TYPE::ITEM, 1, 2);
    keys.EquipShortcutSlot(Owned().GetEquipment(3, false), SHORTCUT_TYPE::EQUIP, 1, 3);
    Enter(MAPENUM::PUD_FLD_001);
    Play("gone words\nwait 0.5");
    // Makes the combo's texts long: 128 hits with a total of 1264128 damage, and the bonus at its
    // cap.
    for (int hit = 0; hit < 128; ++hit) Hub().PlusCombo(9876);
    Hub().PushLvUpBtn();
    Hub().ShowStageName();
    look("field");
    Play("tap map_btn");
    Hub().ShowQuickAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_MapwarpisdisablenwhenusingAutoAttackmode), 0.5f);
    look("map");
    // The map began in its normal size, so the first tap made it large and this one hides it
    // before the talk.
    Play("wait 2\ntap map_btn");
    // The talk and the choice are called up together, so both have to fit at the same time.
    Hub().ShowTalk(ExClass::Text(MTEXT_NUM::UI_NPC_trainingTalk6), {}, "Pudding");
    Hub().ShowReviveChoice();
    look("talk");
}

TEST_P(BusyHud, TheArenasLobbyBearsTheArenasName) {
    options.language = GetParam();
    Enter(MAPENUM::PUD_TOWN_1001_TOWER_ENT_04);
    // The std::string makes this a comparison of text; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(TextOf("stage_name_menu/name"),
              GetParam() == std::string("ja") ? "プリンアリーナ ロビー" : "Pudding Arena Lobby");
    Play(fmt::format("fits\nshot hud_arena_lobby_{}.png", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(In, BusyHud, testing::Values("en", "ja"), [](const auto& run) { return run.param; });

}  // namespace
}  // namespace gf
