/*
 * Fights the daily boss against a server whose answers can be delayed, refused or replaced through
 * the Http transport. The fixture holds the usual path: OpenMenu shows the boss, Join starts the
 * sixty-second fight, AwaitResult waits for the closing menu. Tests shorten a fight by setting the
 * character's hp to 0 or destroying the boss, and write other players' damage and comments
 * straight to the server. UI_BossMenu::totalDmg is shared static state: it is what the ranking
 * later shows for the player, so some tests set it by hand.
 */
#include <fmt/format.h>

#include "combat/attack/PlayerAttackManager.h"
#include "combat/monster/Monster.h"
#include "data/gift/DbHelperGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TPlayerCharacter.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Format.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/device/Device.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "engine/draw/Screen.h"
#include "engine/net/Http.h"
#include "features/boss/UI_BossMenu.h"
#include "features/boss/UI_BossStatusMenu.h"
#include "field/camera/CameraController.h"
#include "field/map/MapData.h"
#include "online/web/WebApiManager.h"
#include "pilot/ScreenReader.h"
#include "server/Statement.h"
#include "support/BadDisk.h"
#include "ui/hud/HudTest.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The pilot's day is a Tuesday.
constexpr int kBossId = 2027010502;
constexpr int kBossHp = 21'100'000;

class DailyBoss : public HudTest {
protected:
    // The transport and the network state are static and outlive the fixture, so a fake left in
    // place would reach the next test. An empty value puts the ordinary behaviour back.
    ~DailyBoss() override {
        Http::SetTransport({});
        Device::SetNetworkReachable({});
    }

    // Takes the statement by value, because a coroutine may still be running when the caller's
    // argument is gone.
    static Routine Send(Statement statement) { co_await WebApiManager::Instance()->Query(statement.ToSql()); }
    /// As another player would.
    void Write(Statement statement) {
        const RoutineHandle sending = Hub().StartRoutine(Send(std::move(statement)));
        // The handle turns false once the routine has ended, so the write is finished when Write
        // returns.
        PlayUntil([&] { return !sending; });
    }
    void AddDamage(const std::string& player, int damage) {
        // The id is made from the name, so two calls with different names count as two players in
        // the ranking.
        Write({Statement::Kind::AddDamage, {kBossId, 1, damage, player, "id of " + player}});
    }

    void OpenMenu() {
        Hub().ShowBoss();
        Play("await battle_btn\ngone lock_menu");
    }
    void Join() {
        // Returns with the clock just started at 0:60, which the timed checks of the tests count
        // from.
        Play("tap battle_btn\nawait alert_menu/yes\nwait 0.6\ntap alert_menu/yes\nsee 0:60\ngone shutter_menu");
    }
    // Asked of the panel on every call, so callers see the present target and have to allow for
    // none once the boss is gone.
    static Ref<Monster> Boss() { return Part<UI_BossStatusMenu>("boss_status_menu").targetBoss; }
    // The limit of 70 is longer than a whole fight, so this also works for one that runs to its
    // end.
    void AwaitResult() { Play("await boss_result_menu/retry 70\ngone lock_menu\nwait 0.3"); }
    // The language is part of the picture's name, otherwise the Japanese run would overwrite the
    // English one.
    void Look(const std::string& name) { Play("wait 0.6\nshot " + name + "_" + options.language + ".png\nfits"); }

    static int Gifts(const std::string& title) {
        return std::ranges::count(DbHelperGift::Instance()->GetTUserGiftList(), title, &TUserGift::title);
    }
    // Closed menus alone don't prove that the field takes input again, so the character has to
    // walk to a cell as well.
    void ExpectFreeField() {
        Play("gone boss_menu 3\ngone chat_menu 3\ngone lock_menu 3\nwait 1.5");
        WalkTo({16, 15});
        Play("expect x == 16");
    }
};

class DailyBossScreens : public DailyBoss, public testing::WithParamInterface<const char*> {};

TEST_P(DailyBossScreens, AMinutesFightIsRankedAndItsGiftComesOnce) {
    options.language = GetParam();
    ReachLobby();
    Saved().UI_QuestView_ON = true;
    EnterYard();
    AddDamage("Mochi", 5'000'000);
    Play("tap homeBtn\nawait boss_preview_content/btn");
    Look("boss_preview");
    Play("tap boss_preview_content/btn\nawait battle_btn\ngone lock_menu");
    Look("boss_menu");
    // 21.1 million less Mochi's 5 million leaves 16.1 million: the text cuts it to 16M, while the
    // bar keeps the fraction, about 0.763.
    EXPECT_EQ(TextOf("boss_menu/hp_text"), "16M");
    EXPECT_NEAR(Part<Image>("boss_menu/hp_gauge").fill, 16.1f / 21.1f, 0.001f);
    // The first line of the reward text is the title its gift will carry, and is used for counting
    // gifts at the end.
    const std::string joinReward = Split(TextOf("boss_menu/item1_text"), '\n').front();

    Join();
    EXPECT_TRUE(Shown("quest_view")) << "its switch was left on";
    const Rect panel = Part<Box>("boss_status_menu/main_box").ScreenRect();
    EXPECT_FALSE(Part<Box>("quest_view/main_box").ScreenRect().Overlaps(panel));
    // The bonus hours are told of on a boss's map too, clear of the boss's panel and of the tracker below it.
    Hub().ShowQuickAlert("EXP+50%\nDrops x2", 3);
    Play("await quick_detail_menu/main_box\nwait 0.5");
    const Rect alert = Part<Box>("quick_detail_menu/main_box").ScreenRect();
    EXPECT_FALSE(alert.Overlaps(panel));
    EXPECT_FALSE(alert.Overlaps(Part<Box>("quest_view/main_box").ScreenRect()));
    // Refills the character and reads the clock in one go, so every poll of the clock also keeps
    // the boss from ending the fight early.
    const auto survive = [] {
        Stats().hpPlus = Stats().hp = 1e9f;
        return TextOf("boss_status_menu/time_text");
    };
    Stats().Dex = Stats().Str = 5000;
    PlayUntil([&] { return survive() == "0:55"; });
    Play("tapnearest monsters");
    Look("boss_battle");
    PlayUntil([&] { return survive() == "0:01"; }, 55);
    // The clock has to go from its last second to END within 1.1 seconds.
    PlayUntil([&] { return survive() == "END"; }, 1.1);
    AwaitResult();
    Look("boss_result");
    // Kept now because the next fight sets the total back to 0, while the ranking must still show
    // this amount.
    const int64_t dealt = UI_BossMenu::totalDmg;
    EXPECT_GT(dealt, 0);
    EXPECT_TRUE(Shown("boss_result_menu/item1_frame"));
    EXPECT_FALSE(Shown("boss_result_menu/item2_frame"));

    Play("tap retry\nawait battle_btn\ngone lock_menu\ngone boss_result_menu\ntap ranking_btn");
    Look("boss_ranking");
    EXPECT_EQ(TextOf("r1/name"), "1. Mochi");
    // The player comes second, so this expects less than Mochi's 5,000,000. The player's own row
    // below the list repeats the same number.
    EXPECT_EQ(TextOf("r2/dmg"), ToText(dealt, "N0"));
    EXPECT_EQ(TextOf("ryou/dmg"), ToText(dealt, "N0"));
    EXPECT_EQ(TextOf("r3/name"), "3. -");

    Play("tap ranking_close_btn\nwait 0.5");
    Join();
    EXPECT_EQ(UI_BossMenu::totalDmg, 0);
    // Ends the second fight before any damage is done. The result then shows no item, and the
    // count of entry gifts stays at 1.
    Stats().hp = 0;
    AwaitResult();
    EXPECT_FALSE(Shown("boss_result_menu/item1_frame"));
    EXPECT_EQ(Gifts(joinReward), 1);
    Play("tap boss_result_menu/back\nexpect map == 1001 10\ngone shutter_menu\nexpect hp > 0\nawait quest_view");
    EXPECT_FALSE(UI_BossMenu::IsBattlingBoss);
}

TEST_P(DailyBossScreens, ACommentIsPostedAndReadBack) {
    options.language = GetParam();
    EnterYard();
    const int board = static_cast<int>(CHAT_TYPE::BOSS);
    // The name and the text are treated differently: the name keeps its angle brackets, while
    // those in the text are dropped, which turns <b>bold</b> into bbold/b.
    Write({Statement::Kind::AddComment, {board, kBossId, "<size=40>Big", "a <b>bold</b> move"}});
    Write({Statement::Kind::AddComment,
           {board, kBossId, "もち", "つよすぎる！みんなで力を合わせてたおそう。水の魔法がよくきくよ。"}});
    OpenMenu();
    // One character more than the field takes: of the 61 typed, 60 remain.
    Play("tap boss_menu/chat_btn\nsee もち\ngone lock_menu\nwait 1\ntap input_text\ntype " + std::string(61, 'x'));
    EXPECT_EQ(Part<InputField>("chat_menu/input_text").text().size(), 60u);
    Part<InputField>("chat_menu/input_text").SetText("");
    // The word typed after sending must not arrive. The field stays empty and its placeholder
    // tells of the wait instead.
    Play("type It's tough\ntap chat_menu/send\nsee \": It's tough\"\ngone lock_menu\ntap input_text\ntype again");
    Look("comments");
    const std::string comments = TextOf("chat_menu/main_content");
    EXPECT_THAT(comments, testing::StartsWith("<size=40>Big : a bbold/b move\nもち"));
    EXPECT_THAT(comments, EndsWith(Owned().GetCurrentUserData()->userName + " : It's tough\n"));
    EXPECT_EQ(Part<InputField>("chat_menu/input_text").text(), "");
    EXPECT_THAT(TextOf("placeHolder"), HasSubstr("Avalible in"));

    Play("tap chat_menu/send\ngone chat_menu 3\ngone lock_menu 3");  // Too soon.
    Play("wait 600\ntap boss_menu/chat_btn\nsee もち");              // The server's own copy.
    // Equal to the earlier text as a whole, so the early second tap added nothing and the server
    // kept the same order and spelling.
    EXPECT_EQ(TextOf("chat_menu/main_content"), comments);

    // One that the disk refuses is told of, as every write that fails is.
    Play("wait 11\ngone lock_menu\ntap input_text\ntype lost");
    {
        // Lives for this block only, so the disk takes writes again before the board is read back
        // below.
        const BadDisk full(Disk::Full, dataFolder.path());
        Play(fmt::format("allow server.db3\ntap chat_menu/send\nsee \"{}\" 10\ngone chat_menu 3\ngone lock_menu 3",
                         GetParam() == std::string("en") ? "This couldn't be saved" : "保存できなかったため"));
    }
    Look("comment_not_saved");
    Play("tap alert_menu/yes\ngone alert_menu\nwait 600\ntap boss_menu/chat_btn\nsee もち");
    // The refused comment must not turn up after a reload either.
    EXPECT_EQ(TextOf("chat_menu/main_content"), comments);
}

TEST_P(DailyBossScreens, TheReviewQuestionWaitsUntilTheTimedFightIsOver) {
    options.language = GetParam();
    const std::string question =
        GetParam() == std::string("en") ? "Enjoying your adventure?" : "冒険は楽しんでいますか？";
    EnterYard();
    // The seventh level, reached in the yard: the next map to load is the boss's.
    TPlayerCharacter hero = *Owned().GetCurrentPlayerData()->tPlayerCharacter;
    hero.level = 7;
    ASSERT_TRUE(hero.SaveToPlayerDB());
    Owned().ClearAllPlayerData();
    OpenMenu();
    Join();
    EXPECT_EQ(Stats().lv, 7);
    std::string askedAt;
    PlayUntil([&] {
        Stats().hpPlus = Stats().hp = 1e9f;  // The boss comes up within seconds, and one blow would end the fight.
        // Notes the clock at the first sight of a question and keeps that value, so a failure
        // tells when it was asked.
        if (askedAt.empty() && pilot::IsVisible("alert_menu")) askedAt = TextOf("boss_status_menu/time_text");
        // Ten seconds of fighting without a question are enough; a question ends the wait at once.
        return TextOf("boss_status_menu/time_text") == "0:50" || !askedAt.empty();
    });
    EXPECT_EQ(askedAt, "") << "asked while the clock ran";
    Look("battle_unasked");
    Stats().hp = 0;
    AwaitResult();
    EXPECT_FALSE(pilot::IsVisible("alert_menu"));
    // The question held back during the fight has to come after the return to the field, and
    // seeing it sets isAppReviewed.
    Play("tap boss_result_menu/back\nexpect map == 1001 10\nsee \"" + question + "\" 10");
    Look("review_after_battle");
    EXPECT_TRUE(Saved().isAppReviewed);
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyBossScreens, testing::Values("en", "ja"));

TEST_F(DailyBoss, TheLastBlowPaysTheKillRewardAndBringsTheNextLevel) {
    EnterYard();
    // Rival 1 deals 2,109,999 and rival 10 deals 2,109,990, so the ten rank in the order of their
    // numbers. Together they deal 21,099,945, which leaves the boss exactly 55.
    for (int rival = 1; rival <= 10; ++rival) AddDamage(Format("<b>{0}", rival), kBossHp / 10 - rival);
    OpenMenu();
    Join();
    // The 55 that the rivals left. Destroying the boss stands in for the blow, so the damage has
    // to be entered by hand.
    UI_BossMenu::totalDmg = 55;
    Boss()->object().Destroy();
    AwaitResult();
    EXPECT_THAT(TextOf("boss_result_menu/name_text"), testing::ContainsRegex("^Lv.[0-9]+\n."));
    EXPECT_EQ(TextOf("boss_result_menu/dmg_text"), "Boss defeated!");
    EXPECT_EQ(Gifts("Victory reward"), 1);
    Look("boss_killed");

    Play("tap retry\nsee Lv.2\ngone lock_menu\ntap ranking_btn\nwait 0.5");
    // A tag in a player's name is shown as written and doesn't turn the row bold.
    EXPECT_EQ(TextOf("r10/name"), "10. <b>10");
    EXPECT_EQ(TextOf("r10/dmg"), "2,109,990");
    // The player is below the tenth place, so the 55 is looked for in the player's own row.
    EXPECT_EQ(TextOf("ryou/dmg"), "55");
    Play("tap ranking_close_btn\nwait 0.5\ntap boss_menu/close_btn\nexpect map == 1001 10");
}

TEST_F(DailyBoss, TheHomeCardNamesTheEntryRewardThatTheBossMenuNames) {
    EnterYard();
    const auto onCard = [this] {
        Play("tap homeBtn\nawait boss_preview_content/btn\nwait 1");
        return TextOf("mainmenu/boss_group/item1_text");
    };
    const auto inMenu = [this] {
        Play("tap boss_preview_content/btn\nawait battle_btn\ngone lock_menu");
        const std::string reward = Part<Label>("boss_menu/item1_text").PlainText();
        Play("tap boss_menu/close_btn\ngone boss_menu 3\nwait 0.5");
        return reward;
    };
    const std::string first = onCard();
    // The card is read first on purpose: opening the boss menu could already have brought the
    // level from the server.
    EXPECT_EQ(inMenu(), first) << "a first start, before the level is known";

    // Raises the level in the loaded list alone, without a fight. The card is closed and opened
    // again to be filled anew.
    for (const auto& boss : CsvReaderHelper::Instance()->dailyBossList()) boss->currentLv = 2;
    Play("tap mainmenu/back\ngone mainmenu 2");
    const std::string next = onCard();
    EXPECT_NE(next, first);
    EXPECT_EQ(inMenu(), next);
}

TEST_F(DailyBoss, ACommentSentAsTheBoardClosesLeavesNoLockScreen) {
    EnterYard();
    OpenMenu();
    Play("tap boss_menu/chat_btn\nwait 3\ntap input_text\ntype Bye");
    // Swallows every request without an answer, so the lock screen is up and the sending
    // unfinished when the board is switched off.
    Http::SetTransport([](const auto&) {});
    Play("tap chat_menu/send\nawait lock_menu 1\nwait 1");
    Below("chat_menu")->SetActive(false);
    Play("gone lock_menu 3");
}

// Asks to join twice, first with an HP of 612 against an attack of 101,966, then with 200,000 HP
// added. The warning belongs to the first case only, while the question itself comes in both.
TEST_F(DailyBoss, TheJoinQuestionWarnsWhomOneBlowCanFell) {
    EnterYard();
    OpenMenu();
    const char* warning = "a single blow can end your fight";
    Play("tap battle_btn\nawait alert_menu/no\nwait 0.6\nshot boss_warning.png");
    Play("see \"Its attack is 101,966, your HP 612:\" 0");
    Play(std::string("see \"") + warning + "\" 0\ntap alert_menu/no\ngone alert_menu");

    Stats().hpPlus = 200'000;
    Play("wait 0.5\ntap battle_btn\nawait alert_menu/no\nsee \"Join the\" 0");
    EXPECT_FALSE(pilot::IsTextShown(warning));
}

TEST_F(DailyBoss, ALevelTwoNewcomerHitsTheBossWhereverItShows) {
    ReachLobby();
    // The level is saved and the loaded data cleared before the yard is entered, so the character
    // is built from the changed record.
    TPlayerCharacter hero = *Owned().GetPlayerData(1)->tPlayerCharacter;
    hero.level = 2;
    hero.SaveToPlayerDB();
    Owned().ClearAllPlayerData();
    OpenEveryPanel();
    EnterYard();
    OpenMenu();
    Join();
    Play("await q3 1");
    PlayUntil([] { return !UIManager::Instance()->IsOnGui(); });  // The arrival holds the field for a moment.
    // The main character goes for the boss by itself, so what keeps a tap on the panel off the field is the canvas.
    EXPECT_TRUE(Canvas::ObjectAt(Part<Box>("boss_status_menu/main_box").ScreenRect().Center()));
    // A finger on the part of the boss that no panel hides, as near its middle as can be.
    const auto openPart = [] {
        const Rect body = Boss()->charGroup()->Get<Collider>()->WorldBounds();
        const Vec2 middle = Camera::Main()->ToScreen(body.Center());
        std::optional<Vec2> best;
        for (float u = 0.05f; u < 1; u += 0.1f) {
            for (float v = 0.05f; v < 1; v += 0.1f) {
                const Vec2 point = Camera::Main()->ToScreen({body.x + body.width * u, body.y + body.height * v});
                if (!Screen::kBounds.Contains(point) || Canvas::ObjectAt(point)) continue;
                if (!best || Distance(point, middle) < Distance(*best, middle)) best = point;
            }
        }
        return best;
    };
    // One hit is enough. The loop also ends when the boss or the character is gone or the time is
    // up, and the check after it then fails if nothing was dealt.
    while (UI_BossMenu::totalDmg == 0 && Boss() && !Stats().IsDead() && TextOf("boss_status_menu/time_text") != "END") {
        const std::optional<Vec2> finger = openPart();
        ASSERT_TRUE(finger) << "the boss stands under the panels";
        // Screen points and the tap command count y from opposite edges, hence the subtraction.
        Play(fmt::format("tap {} {}\nwait 0.5", finger->x, Screen::kHeight - finger->y));
        // Asked again, since the fight may have ended during the half second after the tap.
        if (Boss() && TextOf("boss_status_menu/time_text") != "END")
            EXPECT_EQ(Hero().playerAtkManager()->targettingGameObject, Boss())
                << "a tap at " << finger->x << ", " << Screen::kHeight - finger->y;
    }
    EXPECT_GT(UI_BossMenu::totalDmg, 0);
}

// Doesn't wait for the boss to walk. It computes the places along the way from every spawn cell,
// for both camera distances, and asks the canvas what lies over each.
TEST_F(DailyBoss, TheBossWalksInClearOfEveryPanelFromWhereverItAppears) {
    ReachLobby();
    OpenEveryPanel();
    EnterYard();
    OpenMenu();
    Join();
    Play("await q3 1");
    PlayUntil([] { return !UIManager::Instance()->IsOnGui(); });
    const Vec2 hero(Hero().object().position());
    // The way from the boss's position to the middle of its collider. Added to any place on the
    // path, it gives where the body would be seen.
    const Vec2 body = Boss()->charGroup()->Get<Collider>()->WorldBounds().Center() - Vec2(Boss()->object().position());
    const std::vector<Vec2>& cells = MapData::Instance()->mapdatablock.GetSpawnPoint(IntGrid::kBossSpawnCode);
    // Without cells the loops below would check nothing and pass.
    ASSERT_FALSE(cells.empty());
    for (const bool zoom : {false, true}) {
        Saved().ZoomOn = zoom;
        CameraController::Instance()->SwitchMode();
        // Puts the camera where it would come to rest, so that the points are measured against the
        // final view.
        Camera::Main()->object().SetPosition(CameraController::Instance()->RestingPlace(Vec3(hero, 0)));
        for (const Vec2& cell : cells) {
            // On its way to the main character, as far as its reach.
            for (float way = 0; Distance(LerpUnclamped(cell, hero, way), hero) > Boss()->charparam()->attackRange;
                 way += 0.1f) {
                const Vec2 shown = Camera::Main()->ToScreen(LerpUnclamped(cell, hero, way) + body);
                const Ref<Object> cover = Canvas::ObjectAt(shown);
                EXPECT_TRUE(Screen::kBounds.Contains(shown) && !cover)
                    << (zoom ? "near" : "far") << ", from " << cell.x << ", " << cell.y << " at " << shown.x << ", "
                    << Screen::kHeight - shown.y << (cover ? " under " + cover->FullPath() : "");
            }
        }
    }
}

// Leaves in the middle of the fight without the result menu; no monster may come along, and the
// home button has to be back.
TEST_F(DailyBoss, WarpingAwayLeavesTheBossBehind) {
    EnterYard();
    OpenMenu();
    Join();
    Enter(MAPENUM::PUD_TOWN_1001);
    Play("expect monsters == 0\nawait homeBtn 1");
}

TEST_F(DailyBoss, ASilentServerTimesOutAfterTenSecondsAndPaysNothing) {
    EnterYard();
    OpenMenu();
    Join();
    // Silenced only after Join, which needs the server to load the boss. From here on requests
    // stay open.
    Http::SetTransport([](const auto&) {});
    Stats().hp = 0;
    // Still quiet after 9.5 seconds and timed out within the next 1.5, which brackets the ten
    // seconds.
    Play("await boss_result_menu/retry\nwait 9.5");
    EXPECT_FALSE(GlobalMenuManager::Instance()->IsAlerting());
    // The last six seconds carry the wait past the fifteen-second mark, where a second alert would
    // show.
    Play("see Timeout 1.5\ngone lock_menu 2\nwait 0.6\ntap alert_menu/yes\nwait 6");
    EXPECT_FALSE(GlobalMenuManager::Instance()->IsAlerting());
    EXPECT_EQ(Gifts("Entry reward"), 0);

    // Another try cannot load the boss, and leads back to the field.
    Play("tap retry\nsee Timeout 12\nwait 0.6\ntap alert_menu/yes\nexpect map == 1001 10\ngone lock_menu 3");
}

// Holds back the report of the fight, lets the lock screen give up, and only then delivers the
// real answer. The gift must come once, with that answer.
TEST_F(DailyBoss, ASlowAnswerUnlocksAfterFifteenSecondsAndIsStillPaid) {
    EnterYard();
    OpenMenu();
    Join();
    std::shared_ptr<HttpRequest> report;
    // Keeps the request and gives no answer, which leaves the moment of the reply to the test.
    Http::SetTransport([&](const auto& request) { report = request; });
    Stats().hp = 0;
    PlayUntil([&] { return report != nullptr; });
    Http::SetTransport({});
    Wait(8);
    report->progress = 0.5f;  // Enough to put off the request's own time-out.
    // 8 and 6.5 seconds make 14.5, with the lock still up and no alert. The warning is due within
    // the next 1.5.
    Play("wait 6.5\nawait lock_menu 0");
    EXPECT_FALSE(GlobalMenuManager::Instance()->IsAlerting());
    Play("see \"internet connection\" 1.5\ngone lock_menu 1.5");
    EXPECT_EQ(Gifts("Entry reward"), 0);

    // Sends the same form again through the ordinary transport and passes its reply to the request
    // that was held, so the late answer is a genuine one.
    const auto real = Http::Post(report->url, report->form);
    PlayUntil([&] { return real->done; });
    report->Answer(real->status, real->body);
    Play("press alert_menu/yes\nawait boss_result_menu/item1_frame");
    EXPECT_EQ(Gifts("Entry reward"), 1);
    Play("press boss_result_menu/back\nexpect map == 1001 10\ngone lock_menu 3");
}

TEST_F(DailyBoss, EachOfSeveralBossesHasItsOwnPageAndFight) {
    constexpr int kNoSuchMonster = 999, kGeneral = 103;
    EnterYard();
    std::string sheet;
    // Six rows with the codes 10 to 15, alike but for their monster. The second names a monster
    // that doesn't exist and must not spoil the others.
    for (int code = 0; const int monster : {26, kNoSuchMonster, 49, 72, kGeneral, 109}) {
        sheet += Format(
            "active;1,dayCode;ALL,dailyBoss;1,bossFrom;0,bossTo;24,bossCode;1{0},useMonsterId;{1},"
            "statusMultiplier;1,joinBonus2Id;7,killBonusId;9\n",
            code++, monster);
    }
    // Only the boss sheet is answered with data; every other request gets a 404. The sheet is
    // captured by reference, so the reading has to end within this test.
    Http::SetTransport(
        [&](const auto& request) { request->Answer(Contains(request->url, "gid=MDailyBosses") ? 200 : 404, sheet); });
    const RoutineHandle reading = Hub().StartRoutine(CsvReaderHelper::Instance()->InitData());
    PlayUntil([&] { return !reading; });
    // The boss menu needs the real server again, and would otherwise get 404s for its own queries.
    Http::SetTransport({});
    WebApiManager::Instance()->ClearBossData();

    OpenMenu();
    Play("see \"Madam Teapot\" 1\ngone boss_menu/5_btn 0\npress boss_menu/2_btn\nsee Jawbreaker 1");
    // Stepping back from the first page comes round to the last, the general's.
    Play("press boss_menu/prev_btn\nsee \"Madam Teapot\" 1\npress boss_menu/prev_btn\nsee \"General Bitter\" 1");
    Look("several_bosses");
    EXPECT_EQ(TextOf("boss_menu/4_content/type1_text"), "devil");
    EXPECT_EQ(TextOf("boss_menu/4_content/type3_text"), "man");
    Join();
    EXPECT_EQ(Boss()->charparam()->MMonster_id, kGeneral);
    // Entered for the general alone. The other boss's ranking has to show a dash for the player,
    // which proves that damage is kept by boss.
    UI_BossMenu::totalDmg = 55;
    Stats().hp = 0;
    AwaitResult();

    Play("tap retry\nsee \"Madam Teapot\"\ngone lock_menu\npress ranking_btn\nwait 0.5");
    EXPECT_EQ(TextOf("ryou/dmg"), "-");
    Play("press ranking_close_btn\npress boss_menu/4_btn\npress ranking_btn\nwait 0.5");
    EXPECT_EQ(TextOf("ryou/dmg"), "55");
}

TEST_F(DailyBoss, OfflineTheMenusRefuseAndWithoutAServerTheyCloseThemselves) {
    EnterYard();
    const std::function<void()> openers[] = {[] { Hub().ShowBoss(); },
                                             [] { Hub().ShowChat(CHAT_TYPE::BOSS, kBossId, "Boss"); }};
    // Unreachable, the openers only raise an alert. In the second half the network is there but
    // every request fails, so the menus do open and have to close by themselves.
    Device::SetNetworkReachable(false);
    for (const auto& open : openers) {
        open();
        Play("see \"internet connection\" 1\nwait 1.1\ntap alert_menu/yes\ngone alert_menu");
        EXPECT_FALSE(Shown("boss_menu") || Shown("chat_menu"));
    }

    Device::SetNetworkReachable(true);
    Http::SetTransport([](const auto& request) { request->Fail("Connection refused"); });
    for (const auto& open : openers) {
        open();
        // Makes sure that a menu was there at all, since waiting for its absence would otherwise
        // prove nothing.
        ASSERT_TRUE(Shown("boss_menu") || Shown("chat_menu"));
        ExpectFreeField();
    }
}

}  // namespace
}  // namespace gf
