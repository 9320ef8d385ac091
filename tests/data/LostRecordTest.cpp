/*
 * Spoils both stored generations of the player's record in several ways and checks that the game
 * resumes in its first town, at full HP, with a notice of what was reset. A first visit prepares
 * and saves a player, the loss is then applied to the Icon folder from outside, a second visit
 * reads the notice and continues, and a plain start finds nothing more to tell. The visits run in
 * child processes, so a value they compute comes back through a file. The last test takes a
 * similar path to check that losing the record does not bring the review request back at once.
 */
#include <fmt/format.h>

#include <functional>

#include "data/player/DbHelperPlayer.h"
#include "data/player/PlayerData.h"
#include "data/player/TPlayerCharacter.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/Map.h"
#include "field/map/MapData.h"
#include "pilot/ScreenReader.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/GiftSys.h"
#include "rules/PlayingData.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 6;
constexpr int kHurt = 321;

// Hits the current and the previous generation alike, so that no intact copy is left to resume
// from.
void EachGeneration(const Path& icon, const std::function<void(const Path&)>& damage) {
    for (const char* file : {"gameicon.qjv", "gameicon.previous.qjv"}) damage(icon / file);
}

// Changes a single bit in the middle and keeps the length, so the damage does not show in the
// file's size. The file must exist and hold at least one byte.
void Flip(const Path& file) {
    std::string bytes = ReadFile(file).value();
    bytes[bytes.size() / 2] ^= 0x10;
    WriteFileSafely(file, bytes);
}

// One way of losing the record and the wording expected afterwards. The name becomes the suffix of
// the test's name, so it must be unique and made of letters and digits.
struct Loss {
    const char* name;
    std::function<void(const Path& icon)> lose;
    const char* language;
    /// What the notice says, up to the name of the file that it kept.
    const char* told;
    /// What the next notice says, if one follows.
    const char* toldNext = nullptr;
};

constexpr const char* kDamagedEn =
    "Part of your save was damaged, so the game has reset your settings, boost timers and last location. "
    "Everything you own is safe.\nYou carry on from Pudding Town, with full HP.\n\nWhat was damaged is kept as:\n";
constexpr const char* kMissingEn =
    "Part of your save was missing, so the game has reset your settings, boost timers and last location. "
    "Everything you own is safe.\nYou carry on from Pudding Town, with full HP.";
constexpr const char* kDamagedJa =
    "セーブデータの一部が壊れていたため、設定、ブーストの残り時間、最後にいた場所を最初の状態に戻しました。"
    "持ち物や仲間はそのままです。\nプリンタウンから、HPが全回復した状態で再開します。\n\n"
    "壊れたファイルは次の名前で残してあります：\n";
constexpr const char* kMissingJa =
    "セーブデータの一部が見つからなかったため、設定、ブーストの残り時間、最後にいた場所を最初の状態に戻しました。"
    "持ち物や仲間はそのままです。\nプリンタウンから、HPが全回復した状態で再開します。";

const Loss kLosses[] = {
    {"Flipped", [](const Path& icon) { EachGeneration(icon, Flip); }, "en", kDamagedEn},
    {"FlippedInJapanese", [](const Path& icon) { EachGeneration(icon, Flip); }, "ja", kDamagedJa},
    {"Truncated",
     [](const Path& icon) {
         // Keeps the first 20 bytes, so each file still exists but ends early.
         EachGeneration(icon, [](const Path& file) { WriteFileSafely(file, ReadFile(file)->substr(0, 20)); });
     },
     "en", kDamagedEn},
    {"Deleted", [](const Path& icon) { EachGeneration(icon, [](const Path& file) { fs::remove(file); }); }, "en",
     kMissingEn},
    {"FolderGone", [](const Path& icon) { fs::remove_all(icon); }, "ja", kMissingJa},
    {"FolderIsAFile",
     [](const Path& icon) {
         // The folder has to go first, because a file cannot be written under a name that a
         // directory holds.
         fs::remove_all(icon);
         WriteFileSafely(icon, "in the way");
     },
     "ja", kMissingJa, "Icon がフォルダではなくファイルになっていたため、次の名前で残してあります：\n"},
    {"FolderIsAFileInEnglish",
     [](const Path& icon) {
         fs::remove_all(icon);
         WriteFileSafely(icon, "in the way");
     },
     "en", kMissingEn, "Icon was a file where a folder belongs, so it was kept as:\n"},
};

void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }

class LostRecord : public FieldTest, public testing::WithParamInterface<Loss> {
protected:
    /// Where the player stands, and whether they are whole and past the tutorial, with the HUD up.
    void ExpectInTownAndWhole(int fullHp) {
        Play("expect scene == GameScene 10\ngone shutter_menu\nwait 1");
        EXPECT_EQ(static_cast<int>(MapData::Instance()->CurrentMap->currentMap),
                  static_cast<int>(MAPENUM::PUD_TOWN_1001));
        EXPECT_EQ(Saved().trainingStep, kTutorialDone);
        // The tutorial's button is looked up in the language of the run; the wrong language would
        // make this check pass without proving anything.
        EXPECT_FALSE(pilot::IsTextShown(options.language == "ja" ? "遊びかたを教わる" : "Play the tutorial"));
        EXPECT_TRUE(pilot::IsVisible("auto_btn"));
        // As the status panel reads it.
        EXPECT_EQ(PlayingData::Instance()->CurrentPlayerHP, fullHp);
        EXPECT_EQ(PlayingData::Instance()->CurrentPlayerMAXHP, fullHp);
        Play(fmt::format("expect hp == {}", fullHp));
    }
};

TEST_P(LostRecord, ANamedPlayerResumesWholeInTheFirstTownAndIsToldWhatWasReset) {
    options.language = GetParam().language;
    const TempFolder scratch;
    EarlierVisit([&] {
        ReachLobby();
        // Works on a copy of the row, which reaches the database through SaveToPlayerDB.
        TPlayerCharacter row = *Owned().GetCurrentPlayerData()->tPlayerCharacter;
        row.level = kLevel;
        row.SaveToPlayerDB();
        Owned().ClearAllPlayerData();
        Enter(MAPENUM::PUD_FLD_001);
        Player& hero = Hero();
        const int fullHp = ToInt(GameParameterHelper::GetMaxHp(*hero.charparam(), hero.bonuses()));
        // The saved HP is 321, below the maximum, so resuming with full HP proves that the saved
        // value was really dropped.
        Saved().SetHP(hero.charparam()->MMonster_id, kHurt);
        // Twice, so that there is a previous generation to lose as well.
        ASSERT_TRUE(PlayingDataSaveManager::Instance()->Save() && PlayingDataSaveManager::Instance()->Save());
        // A variable set in the visit would be lost with its process, so the expected HP travels
        // through the scratch folder.
        WriteFileSafely(scratch / "hp", std::to_string(fullHp));
    });
    const int fullHp = std::stoi(ReadFile(scratch / "hp").value());
    // With a maximum of 500 or less, a character who fell back to that default could pass for one
    // who was fully healed.
    ASSERT_GT(fullHp, 500);  // The HP of a character without a saved entry.
    GetParam().lose(dataFolder / "Icon");

    // No screenshots in here: a child of a process that has drawn before cannot draw.
    EarlierVisit([&] {
        Play("allow \"was damaged\"\nawait alert_menu/yes\nwait 2");
        EXPECT_TRUE(pilot::IsTextShown(GetParam().told));
        // Each generation that was set aside is named.
        if (GetParam().told != kMissingEn && GetParam().told != kMissingJa) {
            // The names are checked up to the dash; what follows it is left open.
            for (const char* aside : {"gameicon.damaged-", "gameicon.previous.damaged-"})
                EXPECT_TRUE(pilot::IsTextShown((dataFolder / "Icon" / aside).string())) << aside;
        }
        // Set just for the cases where a file took the folder's place. Closing the first notice
        // brings up the second, which names the file that was moved aside, and by then Icon must
        // be a directory again.
        if (const char* next = GetParam().toldNext) {
            Play("press alert_menu/yes\nwait 1\nawait alert_menu/yes");
            EXPECT_TRUE(pilot::IsTextShown(next));
            EXPECT_TRUE(pilot::IsTextShown((dataFolder / "Icon.damaged-").string()));
            EXPECT_TRUE(fs::is_directory(dataFolder / "Icon"));
        }
        Play("press alert_menu/yes\ngone alert_menu\ninclude steps/continue.play");
        ExpectInTownAndWhole(fullHp);
    });

    // The next start has nothing to tell, and finds them where they were.
    Play("include steps/continue.play");
    EXPECT_FALSE(pilot::IsVisible("alert_menu"));
    ExpectInTownAndWhole(fullHp);
    Play(fmt::format("shot lost_record_{}.png", GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Losses, LostRecord, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

/// A player who was asked for a review before their record was lost is not asked again the moment they are back.
using AfterALostRecord = FieldTest;

// The saved isAppReviewed flag goes with the record while the level stays in the player database,
// so the level alone would call for a new request.
TEST_F(AfterALostRecord, APlayerPastTheLevelOfTheReviewIsNotAskedForOneAgainAtOnce) {
    EarlierVisit([&] {
        ReachLobby();
        TPlayerCharacter row = *Owned().GetCurrentPlayerData()->tPlayerCharacter;
        row.level = GiftSys::kFirstReviewLevel + 1;
        row.SaveToPlayerDB();
        Owned().ClearAllPlayerData();
        Saved().isAppReviewed = true;  // Asked, and declined.
        ASSERT_TRUE(PlayingDataSaveManager::Instance()->Save() && PlayingDataSaveManager::Instance()->Save());
    });
    EachGeneration(dataFolder / "Icon", [](const Path& file) { fs::remove(file); });
    Play("await alert_menu/yes\n wait 1\n press alert_menu/yes\n gone alert_menu\n include steps/continue.play");
    const double start = Clock::RealTime();
    // Stops at the first alert or after 20 seconds of real time, so a run in which no alert
    // appears takes the full 20 seconds.
    PlayUntil([start] { return pilot::IsVisible("alert_menu") || Clock::RealTime() > start + 20; });
    EXPECT_FALSE(pilot::IsTextShown("Would you like to leave a review?"));
}

}  // namespace
}  // namespace gf
