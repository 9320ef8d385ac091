/*
 * Checks how the player's records go to disk and come back, with a manager that is built anew for
 * every simulated start. A test changes the records in saves, writes them, and may damage, remove
 * or age what is stored before Restart loads it again. Restart replaces the manager behind saves,
 * so a reference into the old records must not be used after it. Errors pile up until TakeErrors
 * empties them, so a test with several cases has to take them where its count should begin anew.
 */
#include <filesystem>
#include <functional>

#include "app/Keys.h"
#include "core/Define.h"
#include "data/db/DbInstance.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/SaveHelper.h"
#include "engine/base/Json.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "field/map/WarpPoint.h"
#include "online/InternetStatus.h"
#include "support/BadDisk.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

const DateTime kNoon(2030, 5, 1, 12);

class Saves : public WorldTest {
protected:
    Saves() {
        // A test that opened the databases must not leave a named player to the next.
        DbInstance::Close();
        SetDataFolder(dataFolder_.path());
        Device::SetNetworkReachable(false);
        PlayerKeys::Current();
        Restart(kNoon);
    }

    /// Without a time the clock is not trusted.
    void Restart(std::optional<DateTime> now = std::nullopt) {
        // The old launch object goes first, so that two managers never work on the same files and
        // the new one starts from what is stored.
        if (launch_) launch_->DestroyNow();
        launch_ = Object::Create("launch");
        const Ref<InternetStatus> clock = launch_->Add<InternetStatus>();
        // The clock must be trusted before the manager is added, because what survives loading
        // depends on the time, as with friends past their six hours.
        if (now) clock->Trust(*now);
        saves = launch_->Add<PlayingDataSaveManager>();
    }

    Path PlayFile() const { return folder.SaveFolder() / "gameicon.qjv"; }

    // Built before the constructor body sets the data folder, so the tests need it to work out its
    // path when asked.
    const SaveEncrypt folder{"Icon"};
    Ref<PlayingDataSaveManager> saves;

private:
    TempFolder dataFolder_;
    Ref<Object> launch_;
};

TEST_F(Saves, AFileIsAFreshIvAndTheCiphertextEachAfterItsLength) {
    folder.Save("プリン", "gameicon");
    // The 9 bytes of text are padded to 16, which Base64 turns into 24 characters. With 4 bytes
    // for each length and 16 for the IV that makes 48, and the little-endian lengths are 0x10 and
    // 0x18.
    const std::string file = *ReadFile(PlayFile());
    ASSERT_EQ(file.size(), 48u);
    EXPECT_EQ(file.substr(0, 4), std::string("\x10\0\0\0", 4));
    EXPECT_EQ(file.substr(20, 4), std::string("\x18\0\0\0", 4));
    EXPECT_EQ(DecryptAes256(PlayerKeys::Current().saveKey, file.substr(4, 16), *DecodeBase64(file.substr(24))),
              "プリン");

    folder.Save("プリン", "gameicon");
    EXPECT_NE(ReadFile(PlayFile()), file);
    EXPECT_EQ(folder.Load("gameicon"), "プリン");
}

TEST_F(Saves, ADamagedFileLoadsAsNothing) {
    folder.Save(std::string(100, 'a'), "gameicon");
    const std::string good = *ReadFile(PlayFile());
    const auto with = [&](size_t at, std::string bytes) { return std::string(good).replace(at, bytes.size(), bytes); };
    // Byte 4 is the first of the IV, so the first 'a', 0x61, decrypts as 0xE1. That opens a longer
    // UTF-8 sequence which the next 'a' cannot continue, so the file decrypts but holds no valid
    // text.
    std::string notText = good;
    notText[4] ^= '\x80';  // Flips the same bit of the first letter and leaves the padding sound.
    // In order: cut inside the first length, cut inside the second, one byte short, an IV length
    // of all ones, an IV length of 15, a ciphertext length far past the end, a character outside
    // Base64, and the invalid text.
    for (const std::string& file :
         {good.substr(0, 2), good.substr(0, 22), good.substr(0, good.size() - 1), with(0, "\xff\xff\xff\xff"),
          with(0, "\x0f"), with(20, "\xff\xff\xff\x7f"), with(30, "!"), notText}) {
        WriteFileSafely(PlayFile(), file);
        EXPECT_EQ(folder.Load("gameicon"), "");
    }
}

TEST_F(Saves, ANewOrUnreadableRecordStartsTheTutorial) {
    Device::SetPreference("lastsetlang", static_cast<int>(LANGUAGE::ENG));
    // The language of a lost record is still known on this device; a first start chooses one later.
    const struct {
        // Null means a device without a save folder. Text that is no JSON object costs an error
        // for each of the three files, while a bgm of the wrong type upsets one record and the
        // other two accept the same text.
        const char* stored;
        LANGUAGE language;
        size_t errors;
    } cases[] = {{"", LANGUAGE::ENG, 3},
                 {"{\"bgm\":0,", LANGUAGE::ENG, 3},
                 {"[1]", LANGUAGE::ENG, 3},
                 {R"({"saveVersion":5,"bgm":"loud"})", LANGUAGE::ENG, 1},
                 {nullptr, LANGUAGE::JPN, 0}};
    for (const auto& [stored, language, errors] : cases) {
        if (!stored) fs::remove_all(folder.SaveFolder());
        for (const char* file : {"gameicon", "uiicon", "uifricon"})
            if (stored) folder.Save(stored, file);
        Restart();
        EXPECT_EQ(saves->pData.saveVersion, 5);
        EXPECT_EQ(saves->pData.trainingStep, -2);
        EXPECT_EQ(saves->pData.questKeyCount, 10);
        EXPECT_EQ(saves->pData.currentGiftLevelId, 10000);
        EXPECT_EQ(WarpPoint::NextMap, MAPENUM::TRN_052);
        EXPECT_EQ(WarpPoint::NextSpawnPoint, "main");
        const char* name = stored ? stored : "a first start";
        EXPECT_EQ(Define::CURRENT_LANG, language) << name;
        EXPECT_EQ(TakeErrors().size(), errors) << name;
    }
}

/// The ways a file can be damaged, other than going missing.
const std::function<void(const Path&)> kDamages[] = {
    [](const Path& file) { WriteFileSafely(file, ReadFile(file)->substr(0, 30)); },
    [](const Path& file) {
        std::string bytes = *ReadFile(file);
        // The middle byte lies in the Base64 text. A letter there changes case and still decodes,
        // but to other ciphertext, while a digit becomes a control character that does not decode.
        bytes[bytes.size() / 2] ^= 0x20;
        WriteFileSafely(file, bytes);
    },
    [](const Path& file) { WriteFileSafely(file, ""); },
    [](const Path& file) {
        // The file has to go before a folder can take its name, and the folder gets content so
        // that a plain remove cannot clear it away.
        fs::remove(file);
        fs::create_directories(file / "in the way");
    },
};

TEST_F(Saves, ADamagedRecordIsSetAsideAndThePreviousGenerationLoaded) {
    for (const auto& damage : kDamages) {
        // Two saves leave 4 in the current file and 3 in the previous one, so the 3 loaded below
        // shows which of them was read.
        for (const int keys : {3, 4}) {
            saves->pData.questKeyCount = keys;
            ASSERT_TRUE(saves->Save());
        }
        const Path previous = folder.SaveFolder() / "gameicon.previous.qjv";
        const std::string previousBytes = *ReadFile(previous);
        damage(PlayFile());
        // A folder has no bytes to read, so a fixed text takes their place on both sides of the
        // later comparison.
        const std::string damagedBytes = ReadFile(PlayFile()).value_or("a folder");
        Restart();
        EXPECT_EQ(saves->pData.questKeyCount, 3);
        EXPECT_THAT(saves->TakeNotices(), IsEmpty());
        EXPECT_EQ(ReadFile(previous), previousBytes);

        std::vector<Path> aside;
        for (const auto& entry : fs::directory_iterator(folder.SaveFolder()))
            if (entry.path().filename().string().starts_with("gameicon.damaged-")) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]).value_or("a folder"), damagedBytes);
        fs::remove_all(aside[0]);

        // The first save after it leaves the good previous generation as it is.
        ASSERT_TRUE(saves->Save());
        EXPECT_EQ(ReadFile(previous), previousBytes);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(Saves, ARecordThatTheDiskWillNotGiveBackIsKeptWhereItIs) {
    saves->pData.questKeyCount = 3;
    ASSERT_TRUE(saves->Save());
    const std::string bytes = *ReadFile(PlayFile());
    {
        // The file is sound but cannot be read during this one start. Setting it aside or
        // replacing it would lose a record that the next start can read.
        const BadDisk unreadable(Disk::Unreadable, PlayFile());
        Restart();
    }
    EXPECT_EQ(ReadFile(PlayFile()), bytes);
    for (const auto& entry : fs::directory_iterator(folder.SaveFolder()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged-")));
    Restart();
    EXPECT_EQ(saves->pData.questKeyCount, 3);
    TakeErrors();
}

TEST_F(Saves, ADamagedPreviousGenerationIsSetAsideRatherThanReplacedBySaves) {
    const Path previous = folder.SaveFolder() / "gameicon.previous.qjv";
    // Beside a damaged previous file, a whole current one still gives its 4 keys, while a damaged
    // or missing one leaves the fresh record's 10. A damaged file costs one error and a missing
    // one none, hence 1, 2 and 1.
    const struct {
        const char* current;
        int questKeys;
        size_t errors;
    } cases[] = {{"whole", 4, 1}, {"damaged", 10, 2}, {"missing", 10, 1}};
    for (const auto& c : cases) {
        for (const auto& damage : kDamages) {
            SCOPED_TRACE(c.current);
            // The manager lives on from the round before, so its files are cleared here to keep
            // the count of those set aside at this round's own.
            fs::remove_all(folder.SaveFolder());
            for (const int keys : {3, 4}) {
                saves->pData.questKeyCount = keys;
                ASSERT_TRUE(saves->Save());
            }
            damage(previous);
            const std::string damagedBytes = ReadFile(previous).value_or("a folder");
            if (c.current == std::string("damaged")) kDamages[1](PlayFile());
            if (c.current == std::string("missing")) fs::remove(PlayFile());
            Restart();
            EXPECT_EQ(saves->pData.questKeyCount, c.questKeys);
            // The second save matters: it makes the first one's file the previous generation,
            // which would overwrite damaged bytes still lying there.
            for (int save = 0; save < 2; ++save) ASSERT_TRUE(saves->Save());

            std::vector<Path> aside;
            for (const auto& entry : fs::directory_iterator(folder.SaveFolder()))
                if (entry.path().filename().string().starts_with("gameicon.previous.damaged-"))
                    aside.push_back(entry.path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]).value_or("a folder"), damagedBytes);
            EXPECT_EQ(TakeErrors().size(), c.errors);
        }
    }
}

TEST_F(Saves, WhatStandsWherePreviousGenerationWouldGoIsSetAsideAndSavesGoOn) {
    ASSERT_TRUE(saves->Save());
    const Path previous = folder.SaveFolder() / "gameicon.previous.qjv";
    // The folder appears while the manager is running, so no start can clear it away and saving
    // itself has to.
    fs::create_directories(previous / "in the way");
    for (int save = 0; save < 2; ++save) EXPECT_TRUE(saves->Save());
    EXPECT_TRUE(fs::is_regular_file(previous));
    size_t aside = 0;
    for (const auto& entry : fs::directory_iterator(folder.SaveFolder()))
        aside += entry.path().filename().string().starts_with("gameicon.previous.damaged-") && entry.is_directory();
    EXPECT_EQ(aside, 1u);
}

TEST_F(Saves, APlayerWhoseRecordIsLostIsToldOnceInTheirLanguageAndSkipsTheTutorial) {
    ASSERT_TRUE(DbInstance::Open());
    // The name in the database tells a lost record from a first start: a player who has one is
    // told of the loss and put past the tutorial.
    ASSERT_TRUE(DbHelperPlayer::Instance()->UpdateName("Mochi"));
    Device::SetPreference("lastsetlang", static_cast<int>(LANGUAGE::JPN));
    // The device says English and the stored preference Japanese, and the Japanese notices below
    // show that the preference wins.
    Device::SetLanguage("en");
    const Path previous = folder.SaveFolder() / "gameicon.previous.qjv";
    const struct {
        bool damaged;
        const char* told;
    } cases[] = {{true, "壊れていた"}, {false, "見つからなかった"}};
    for (const auto& c : cases) {
        for (const Path& file : {PlayFile(), previous}) {
            folder.Save("{\"trainingStep\":13}", file.stem().string());
            if (c.damaged) {
                kDamages[1](file);
            } else {
                fs::remove(file);
            }
        }
        Restart();
        const std::vector<std::string> notices = saves->TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_THAT(notices[0], testing::HasSubstr(c.told));
        if (c.damaged)
            EXPECT_THAT(notices[0], testing::HasSubstr((folder.SaveFolder() / "gameicon.damaged-").string()));
        EXPECT_EQ(saves->pData.lang, LANGUAGE::JPN);
        // This 13 cannot come from the files, which are unreadable or gone by now. It is where a
        // known player's new record starts.
        EXPECT_EQ(saves->pData.trainingStep, 13);
        EXPECT_EQ(saves->pData.saveMap, MAPENUM::PUD_TOWN_1001);

        Restart();
        EXPECT_THAT(saves->TakeNotices(), IsEmpty());
        EXPECT_EQ(saves->pData.trainingStep, 13);
    }
    // Both generations were set aside.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

/// The language is chosen in the name box or the settings, after the record was loaded, and a lost record must still
/// be told of in it.
TEST_F(Saves, ALostRecordIsToldInTheLanguageChosenSinceItWasLoaded) {
    ASSERT_TRUE(DbInstance::Open());
    ASSERT_TRUE(DbHelperPlayer::Instance()->UpdateName("Mochi"));
    Device::SetLanguage("ja");
    ASSERT_EQ(saves->pData.lang, LANGUAGE::JPN);
    // The device says Japanese and both files are damaged below, so saving must also keep the
    // language elsewhere. ProgressSurvivesARestartUnderItsStoredNames finds it in the lastsetlang
    // preference.
    saves->pData.lang = LANGUAGE::ENG;
    // Twice, so that there is a previous generation to lose as well.
    ASSERT_TRUE(saves->Save() && saves->Save());
    const Path previous = folder.SaveFolder() / "gameicon.previous.qjv";
    ASSERT_TRUE(fs::exists(previous));
    for (const Path& file : {PlayFile(), previous}) kDamages[1](file);
    Restart();
    const std::vector<std::string> notices = saves->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], testing::HasSubstr("was damaged"));
    EXPECT_EQ(saves->pData.lang, LANGUAGE::ENG);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Saves, OlderRecordsGainOnlyWhatTheirVersionLacked) {
    // The three values are replaced below versions 3, 4 and 5 in turn. Version 2 gets 10 keys, 60
    // frames and autoTakeItemAll, version 4 keeps its 4 keys and 40 frames and gains the last
    // alone, and from version 5 on the stored values stand.
    const struct {
        int version;
        int keys;
        int frameRate;
        bool takeAll;
    } cases[] = {{2, 10, 60, true}, {3, 4, 60, true}, {4, 4, 40, true}, {5, 4, 40, false}, {6, 4, 40, false}};
    for (const auto& c : cases) {
        folder.Save(R"({"questKeyCount":4,"HFrameOn":false,"autoTakeItemAll":false,"trainingStep":13,"saveVersion":)" +
                        std::to_string(c.version) + "}",
                    "gameicon");
        Restart();
        EXPECT_EQ(saves->pData.questKeyCount, c.keys);
        EXPECT_EQ(Clock::TargetFrameRate(), c.frameRate);
        EXPECT_EQ(saves->pData.autoTakeItemAll, c.takeAll);
        EXPECT_EQ(saves->pData.trainingStep, 13);
        // An older record is raised to 5, but a newer one keeps its number instead of being
        // lowered.
        EXPECT_EQ(saves->pData.saveVersion, std::max(c.version, 5));
    }
}

TEST_F(Saves, ProgressSurvivesARestartUnderItsStoredNames) {
    ASSERT_TRUE(DbInstance::Open());
    PlayingDataSave& data = saves->pData;
    data.SetHP(7, 1);  // Ignored: nothing has read character 7 yet.
    // The order matters: this read makes character 7 known, so the SetSP below is kept where the
    // SetHP above was not.
    EXPECT_EQ(data.GetHP(7), 500);
    data.SetSP(7, 42);
    data.SetLastMap(MAPENUM{1002});
    data.SetLastMap(MAPENUM::PUD_FLD_003);
    data.lastPosition = Vec3(4, 9, 0);
    // Doubles of this size lie 128 apart, so the final 1 would be lost if the number passed
    // through one on its way to the file or back.
    data.atkX2StartTick = 640'000'000'000'000'001;
    data.lang = LANGUAGE::ENG;
    saves->SaveMap();

    const Value stored = *ParseJson(folder.Load("gameicon"));
    EXPECT_EQ(stored["lastMap_"].AsInt(), 3);
    EXPECT_EQ(stored["lastPosition"]["y"].AsInt(), 9);

    Restart();
    EXPECT_EQ(saves->pData.GetSP(7), 42);
    EXPECT_EQ(saves->pData.lastTown, MAPENUM{1002});
    EXPECT_EQ(saves->pData.saveMap, MAPENUM::PUD_FLD_003);
    EXPECT_EQ(saves->pData.NextMap(), MAPENUM::PUD_FLD_003);
    EXPECT_EQ(saves->pData.atkX2StartTick, 640'000'000'000'000'001);
    EXPECT_EQ(Device::GetPreference("lastsetlang", 0), 1);
}

TEST_F(Saves, DelayedSavesShareOneWriteAndOutliveAFailure) {
    fs::create_directories(PlayFile() / "in the way");
    saves->DelaySave();
    // A delayed save is written about 5 seconds after the request. A failed write must also end
    // the waiting, or the next DelaySave would join a write that never comes.
    RunSeconds(5.1f);
    EXPECT_EQ(TakeErrors().size(), 1u);
    fs::remove_all(PlayFile());

    saves->DelaySave();
    RunSeconds(4.9f);
    // This request joins the waiting write. The file is there 5.1 seconds after the first request,
    // so the delay did not start over, and once removed it does not return, so there was no second
    // write.
    saves->DelaySave();
    EXPECT_FALSE(fs::exists(PlayFile()));
    RunSeconds(0.2f);
    EXPECT_TRUE(fs::remove(PlayFile()));
    RunSeconds(6);
    EXPECT_FALSE(fs::exists(PlayFile()));
}

TEST_F(Saves, TwoFriendsStayForSixHoursOfTrustedTime) {
    // There is room for two: a makes way for c, and b is listed once although it was added twice.
    for (const char* user : {"a", "b", "c", "b"}) saves->pData.AddFriend({.userId = user});
    const auto friendsAt = [this](std::optional<DateTime> now) {
        Restart(now);
        std::string users;
        for (const TFriedDataLocal& friend_ : saves->pData.friendData) users += friend_.userId;
        return users;
    };
    // Six hours are 21600 seconds, and a friend is still kept at exactly that age.
    EXPECT_EQ(friendsAt(kNoon.AddSeconds(21600)), "bc");
    EXPECT_EQ(friendsAt(kNoon.AddSeconds(21601)), "");
    EXPECT_EQ(friendsAt(std::nullopt), "");
}

TEST_F(Saves, TimeLeftCountsDownToZero) {
    EXPECT_EQ(SaveHelper::TimeLeft(kNoon.Ticks(), 60), 60);
    // Of the 60 seconds 20.5 have passed, and the 39.5 left are rounded down.
    EXPECT_EQ(SaveHelper::TimeLeft(kNoon.AddSeconds(-20.5).Ticks(), 60), 39);
    EXPECT_EQ(SaveHelper::TimeLeft(0, 60), 0);
    // Without a trusted clock no time is left, even for a start at this very moment.
    Restart();
    EXPECT_EQ(SaveHelper::TimeLeft(DateTime::Now().Ticks(), 60), 0);
}

TEST_F(Saves, TheFriendCacheKeepsTheNewestHundred) {
    EXPECT_TRUE(saves->friendData.NeedFetch());
    // Ids 0 to 119 leave 119 down to 20, newest first. Adding 50 again moves it to the front; as
    // an extra entry it would push out 20 and leave 21 last.
    for (int i = 0; i < 120; ++i) saves->friendData.AddFriend(1, std::to_string(i), "");
    saves->friendData.AddFriend(2, "50", "");
    saves->friendData.UpdateFetchDate();

    Restart(kNoon.AddHours(1));
    EXPECT_FALSE(saves->friendData.NeedFetch());
    const std::vector<TFriendData>& cached = saves->friendData.friendData;
    ASSERT_EQ(cached.size(), 100u);
    EXPECT_EQ(cached.front().userId, "50");
    EXPECT_EQ(cached.back().userId, "20");
}

TEST_F(Saves, EachKindOfListRemembersItsLastFilterAndSorting) {
    using enum INVENTORY_TYPE;
    // The later CARD filter replaces the earlier one whole and leaves the ITEM filter alone. The
    // last argument separates lists too: what is saved under 1 is not found under 2.
    saves->pUiData.SaveInventoryFilter(CARD, {1140}, 1);
    saves->pUiData.SaveInventoryFilter(ITEM, {1016}, 1);
    saves->pUiData.SaveInventoryFilter(CARD, {1141, 1082}, 1);
    saves->pUiData.SaveInventorySorting(CARD, true, 1203, 1);
    saves->pUiData.SaveInventorySorting(ITEM, false, 1207, 1);

    Restart();
    PlayingUIDataSave& ui = saves->pUiData;
    EXPECT_THAT(ui.GetInventoryFilter(CARD, 1), ElementsAre(1141, 1082));
    EXPECT_THAT(ui.GetInventoryFilter(ITEM, 1), ElementsAre(1016));
    EXPECT_THAT(ui.GetInventoryFilter(CARD, 2), IsEmpty());
    // The flag comes back as a number before the sorting key, 0 for true and 1 for false.
    EXPECT_THAT(ui.GetInventorySorting(CARD, 1), ElementsAre(0, 1203));
    EXPECT_THAT(ui.GetInventorySorting(ITEM, 1), ElementsAre(1, 1207));
    EXPECT_THAT(ui.GetInventorySorting(SHOP, 1), IsEmpty());
}

TEST_F(Saves, AHotKeyMovesWithinItsSet) {
    using enum SHORTCUT_TYPE;
    // Item 5 ends in slot 3 of set 1 and leaves slot 1 empty. Skill 5 in slot 2 has the same
    // number but another type, and item 5 in set 2 belongs to another set, so both stay.
    saves->pUiData.EquipShortcutSlot(5, ITEM, 1, 1);
    saves->pUiData.EquipShortcutSlot(5, SKILL, 1, 2);
    saves->pUiData.EquipShortcutSlot(5, ITEM, 2, 1);
    saves->pUiData.EquipShortcutSlot(5, ITEM, 1, 3);
    saves->pUiData.EquipShortcutSlot(6, EQUIP, 2, 2);
    saves->pUiData.DeleteShortcutSlot(2, 2);

    Restart();
    const auto targets = [this](std::optional<int> set) {
        std::vector<int> ids;
        for (const auto& entry : saves->pUiData.GetTPlayerShortcut(set)) ids.push_back(entry.targetId);
        return ids;
    };
    // An emptied slot stays in the list with target 0, so positions keep matching slots.
    EXPECT_THAT(targets(1), ElementsAre(0, 5, 5));
    EXPECT_THAT(targets(2), ElementsAre(5, 0));
    EXPECT_EQ(targets(std::nullopt).size(), 5u);
}

}  // namespace
}  // namespace gf
