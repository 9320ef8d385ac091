/*
 * Plays the game from its launch scene into the lobby, the story and the first map, driving it
 * with short scripts given to Play and checking singletons and files in between. Options such as
 * the language, the server or the first scene are set before the Play that should start with them.
 * EarlierVisit runs a complete visit first, so that the next Play meets the data of a returning
 * player. The last test puts a Brake and its SlowLoaders into the running game, to time how
 * ChangeSceneManager covers and uncovers a scene change.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "app/Keys.h"
#include "core/GameMainController.h"
#include "core/ILoadComplete.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Label.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "online/InternetStatus.h"
#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundPlayer.h"
#include "support/PlayTest.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

using Launch = PlayTest;

// Hands out a reference, so that a test's assignments go straight into the live save data.
PlayingDataSave& Saved() { return PlayingDataSaveManager::Instance()->pData; }

// Two hex digits for each byte, as openssl wants its -K and -iv: a newline becomes 0a, and the
// zero must not be lost.
std::string Hex(std::string_view bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

TEST_F(Launch, TheFirstStartSavesTheDevicesLanguageInAFileThatOpensslDeciphers) {
    options.language = "fr";
    Play("see 100%");
    EXPECT_TRUE(Sound::Instance()->FindPlayer(eSoundType::BGM, static_cast<int>(BGM::MAINBGM)));
    Play("see \"What's your name?\"");

    // Two blocks, each after four bytes of length: the IV, and the cipher text as Base64.
    const std::string file = ReadFile(dataFolder / "Icon/gameicon.qjv").value();
    // The cipher text starts at 4 + 16 + 4 = 24, past the first length, the IV and the second
    // length.
    WriteFileSafely(dataFolder / "cipher", file.substr(24));
    const std::string command =
        fmt::format("cd '{}' && openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in cipher -out plain",
                    dataFolder.path().string(), Hex(PlayerKeys::Current().saveKey), Hex(file.substr(4, 16)));
    // openssl reports a wrong key or broken padding by its exit status, so a failure ends the test
    // before the plain text is read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadFile(dataFolder / "plain").value(), testing::HasSubstr("\"lang\":1"));
}

TEST_F(Launch, TheMenuTunePlaysWhileTheLaunchCountsUp) {
    Play("see 2% 1");
    const Ref<Label> count = Object::FindActive("Canvas/text")->Get<Label>();
    // A text lands in both sets if the tune starts or stops while it is shown.
    std::set<std::string> heardAt, silentAt;
    // The condition doubles as the probe: each time it is asked, it files the current text under
    // heard or silent, and it ends the run at 100%.
    PlayUntil([&] {
        const Ref<SoundPlayer> tune = Sound::Instance()->FindPlayer(eSoundType::BGM, static_cast<int>(BGM::MAINBGM));
        (tune && tune->IsPlaying() ? heardAt : silentAt).insert(count->text());
        return count->text() == "100%";
    });
    EXPECT_THAT(silentAt, testing::IsEmpty());
    // A superset, because numbers may be passed over between two frames; the start, the last step
    // and the end are what must be heard.
    EXPECT_THAT(heardAt, testing::IsSupersetOf({"2%", "99%", "100%"}));
}

TEST_F(Launch, ANameIsNeverCutWithinACharacterAndAReturningPlayerKeepsTheirLanguage) {
    EarlierVisit([this] {
        options.language = "ja";
        // Nine digits and an emoji, which takes several code units. The stored name must end
        // before it and hold no broken part of it.
        Play("await inpfield\n wait 3\n type 123456789🍮\n key enter\n await start_btn");
    });
    Play("await start_btn\n see スタート 1");
    EXPECT_EQ(TUserData::UserName(), "123456789");
}

TEST_F(Launch, ADatabaseThatWillNotOpenIsReportedAndLeftAlone) {
    // A whole visit first, so that the database is there to be overwritten.
    EarlierVisit([this] { Play("see 100%"); });
    const Path database = dataFolder / "Db/Player.db3";
    WriteFileSafely(database, "not a database");
    Play("allow Player.db3\n see Player.db3 2\n wait 5\n expect scene == Launch\n fits\n shot damaged.png");
    EXPECT_EQ(ReadFile(database), "not a database");
}

TEST_F(Launch, WithoutAServerTheLobbyOpensAndTheGameStarts) {
    // Nothing is expected to listen on this port of the same machine, so requests to the server
    // fail.
    options.server = "http://127.0.0.1:1";
    Play("include steps/lobby.play\n gone logo 0\n shot no_server.png\n tap start_btn\n see 1/6 5");
}

TEST_F(Launch, AProcessStartedInALaterSceneGoesThroughTheLaunch) {
    for (const char* scene : {"Splash", "Title", "Lobby", "Story", "GameScene"}) {
        options.firstScene = scene;
        EarlierVisit([this] { Play("expect scene == Launch 1\n await inpfield"); });
    }
}

TEST_F(Launch, TheCacheButtonRestartsWithEverythingKept) {
    Play("include steps/lobby.play");
    // Refusing must close the dialog and leave the lobby usable however often it is repeated; a
    // leftover of one round would show in a later one.
    for (int round = 0; round < 100; ++round) {
        Play("tap cache_btn\n await alert_menu/no 2\n wait 1\n tap alert_menu/no\n gone alert_menu 2");
    }
    // Gems beyond what the player had, so that a restart that reset them would be noticed.
    DbHelperPlayer::Instance()->GetGem(7, true);
    const std::string userId = DbHelperPlayer::Instance()->GetCurrentUserData()->userId;
    Play(R"(remember gems
            tap cache_btn
            await alert_menu/no
            wait 1
            tap alert_menu/yes
            expect scene == Launch 2
            see "Data Downloading"
            await start_btn
            expect gems == $gems
            await logo 1)");
    Play("see " + userId + " 1");
    EXPECT_EQ(TUserData::UserName(), "Pudding");
    Play("wait 1\n tap start_offline_btn\n see 1/6 2");
}

TEST_F(Launch, ThePlayerWhoFinishedTheTutorialCanRepairTheirDataAndSkipsTheStory) {
    Play("see 100%");
    Saved().trainingStep = 13;
    // Both maps are set to a field, so that the repair's move back to the town can be seen below.
    Saved().saveMap = MAPENUM::PUD_FLD_001;
    Saved().SetLastMap(MAPENUM::PUD_FLD_001);
    ASSERT_TRUE(DbHelperPlayer::Instance()->Equip(1, false));
    Play(R"(include steps/lobby.play
            remember coins
            shot lobby.png
            tap err_btn
            await alert_menu/no
            wait 1
            fits
            shot repair.png
            tap alert_menu/yes
            expect scene == Launch 2
            await start_btn
            expect coins == $coins)");
    // The repair keeps the equipment itself but takes it off: one piece owned, none worn.
    EXPECT_EQ(DbHelperPlayer::Instance()->GetAllEquipment().size(), 1u);
    EXPECT_THAT(DbHelperPlayer::Instance()->GetEquippingEquipment(), testing::IsEmpty());
    EXPECT_EQ(Saved().saveMap, MAPENUM::PUD_TOWN_1001);
    EXPECT_EQ(Saved().lastMap(), MAPENUM::PUD_TOWN_1001);
    Play("include steps/continue.play\n expect map == 1001");
}

TEST_F(Launch, AnOutdatedAppOffersTheUpdateAndCanBePlayedAnyway) {
    const std::string tab = "sheets/live/MServerSelects.csv";
    const std::string shipped = ReadFile(ProgramFolder() / "package/server" / tab).value();
    // The sheet now names 99.0.0 wherever it named the running version, which makes this app the
    // outdated one.
    WriteFileSafely(dataFolder / "Server" / tab, ReplaceAll(shipped, Device::AppVersion(), "99.0.0"));
    Play(R"(await inpfield
            wait 3
            type Pudding
            key enter
            see "new version"
            wait 1
            gone start_btn 0
            tap alert_menu/no
            await start_btn 2)");
    // Declining the update does not clear the flag, and it must not close the app either.
    EXPECT_TRUE(InternetStatus::Instance()->oldversion);
    EXPECT_FALSE(Device::IsQuitRequested());
}

TEST_F(Launch, TheSplashPagesRunOutOrAreTappedAway) {
    EarlierVisit([this] { Play("await inpfield"); });  // The artwork follows the language of the last run.
    Play("await inpfield\n wait 3");
    ChangeSceneManager::Instance()->LoadScene(SCENE::Splash);
    // The first page is left to run out: after four seconds the warning is not there yet, and it
    // must then come by itself. The second page is ended early by the tap, which leads on to
    // Title.
    Play(R"(await pages/1/eng
            gone jap 0
            wait 4
            shot splash_1.png
            gone warning_text 0
            await warning_text 2.5
            wait 1
            see "snack break" 0
            fits
            shot splash_2.png
            tap pages/skip
            expect scene == Title 2)");
}

TEST_F(Launch, TheStoryAsksForTheGameOnceHoweverOftenItIsSkipped) {
    Play("include steps/lobby.play\n tap start_offline_btn\n see 6/6 30\n wait 6.8");  // Its own end comes next.
    // The Ref turns false once the button is destroyed with its scene, which is how the loop below
    // learns that the story has ended.
    const Ref<CommonButton> skip = Object::FindActive("story_menu")->FindBelow("skip")->Get<CommonButton>();
    // Each further request would start the shutter anew, and the story would never end.
    PlayUntil(
        [skip] {
            if (skip) skip->pointerUpAction();
            return !skip;
        },
        3);
    // Held across the next seconds: if a late request loaded the game again, this controller would
    // be destroyed and the Ref would be false.
    const Ref<GameMainController> game = GameMainController::Instance();
    Play("gone shutter_menu\n wait 3");
    EXPECT_TRUE(game);
}

// Counts as loading until the clock reaches readyAt, which holds back whoever waits for the scene
// to be complete.
class SlowLoader : public Component, public ILoadComplete {
public:
    bool IsLoadComplete() override { return Clock::Now() >= readyAt; }
    float readyAt = 0;
};

/// Makes the coming game scenes take that many seconds each to load.
class Brake : public Component {
public:
    // One entry for each expected load, in order. Reading with at() makes a load too many throw
    // instead of passing unnoticed.
    std::vector<float> seconds;
    size_t loads = 0;

private:
    // A controller other than the remembered one means that a new game scene has begun; it gets
    // its loader in that same update, and the load is counted.
    void OnUpdate() override {
        if (GameMainController::Instance() == root_) return;
        root_ = GameMainController::Instance();
        root_->object().Add<SlowLoader>()->readyAt = Clock::Now() + seconds.at(loads++);
    }

    // Starts with the controller already there, so that the running scene is not taken for a load.
    Ref<GameMainController> root_ = GameMainController::Instance();
};

TEST_F(Launch, OnlyAStuckLoadIsRestartedAndOnlyTheLatestLoadLiftsTheShutter) {
    Play("include steps/new_game.play");
    const Ref<ChangeSceneManager> switcher = ChangeSceneManager::Instance();
    // Sits on the switcher's own object, which has to outlive the scenes being exchanged.
    const Ref<Brake> brake = switcher->object().Add<Brake>();
    const struct {
        const char* what;
        std::vector<float> loadSeconds;
        /// Zero when there is no second request.
        float secondRequestAt, coveredUntil;
    } cases[] = {
        {"a stuck load", {1000, 0}, 0, 15},
        {"a healthy load while the last one's watchdog runs out", {0, 5}, 13, 18},
        {"a load that ends after the next was asked for", {2, 6}, 1.5f, 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        brake->seconds = c.loadSeconds;
        brake->loads = 0;
        switcher->LoadScene(SCENE::GameScene);
        Play(fmt::format("wait {}", c.secondRequestAt));
        if (c.secondRequestAt > 0) switcher->LoadScene(SCENE::GameScene);
        // The wait before the second request is already spent: 18 - 13 leaves 5 seconds. The
        // shutter must still be down at that moment and go up soon after.
        Play(fmt::format("wait {}\n await shutter_menu 0", c.coveredUntil - c.secondRequestAt));
        EXPECT_TRUE(switcher->IsLoading());
        Play("gone shutter_menu 2.5");
        EXPECT_FALSE(switcher->IsLoading());
        // Two in each case: the stuck load and its restart, or the two requests with no restart
        // added by a watchdog.
        EXPECT_EQ(brake->loads, 2u);
    }
}

}  // namespace
}  // namespace gf
