/*
 * Plays the game on a data folder with harmed files and checks what the player is told, what is
 * set aside and that scene, map, name and coins stay as they were. A typical test plays to the
 * field, then for each case picks a language, does the harm, and plays a visit that looks for the
 * alert, closes it and compares Standing. The cases of one test share a data folder, so each
 * starts from what the one before left, and files set aside add up until they are counted at the
 * end. Alerts are checked before they are closed, as their text is gone afterwards.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "app/Services.h"
#include "core/Define.h"
#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "pilot/ScreenReader.h"
#include "server/store/SqliteConnection.h"
#include "support/BadDisk.h"
#include "support/FieldTest.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

/// Less than a new log's index takes.
constexpr size_t kNearlyFull = 24 * 1024;

// The query names its column `n` to match this field.
struct Count {
    int n = 0;
    FIELDS(n)
};

/// What a player who comes back finds of the server inside the game, played from their first start.
class OwnServerFiles : public FieldTest {
protected:
    /// Past the tutorial, on the field, with a comment stored. Gives where they stand.
    std::string PlayUntilTheField() {
        // Standing asks the running game, so it is taken inside the visit and handed out through a
        // file in the data folder. The comment is written straight into the database once the
        // visit is over.
        EarlierVisit([this] {
            ReachLobby();
            Play("include steps/continue.play");
            WriteFileSafely(Folder() / "standing", Standing());
        });
        Comment();
        return ReadFile(Folder() / "standing").value();
    }

    /// As the player chose it in the settings.
    void SpeakFromNowOn(LANGUAGE language) {
        // The choice is saved within a visit of its own, so the next visit already starts in that
        // language.
        EarlierVisit([this, language] {
            Play("await start_offline_btn");
            PlayingDataSaveManager::Instance()->pData.lang = language;
            PlayingDataSaveManager::Instance()->Save();
        });
    }

    /// The scene and map, the player's name and coins.
    std::string Standing() {
        // The four parts are joined into one string, so a single comparison notices a change in
        // any of them.
        const Value state = Play("state");
        return fmt::format("{} {} {} {}", state["scene"].AsText(), state["map"].AsText(), TUserData::UserName(),
                           state["coins"].AsText());
    }

    void Comment() const {
        SqliteConnection(Comments())
            .Execute("insert into TChats (type, innerId, name, message) values (1, 1, 'Pip', 'hello')");
    }
    // A count gives one row even for an empty table, so `at(0)` holds as long as the table exists.
    int StoredComments() const {
        return SqliteConnection(Comments()).Query<Count>("select count(*) as n from TChats").at(0)->n;
    }

    Path Folder() const { return options.dataFolder; }
    Path Comments() const { return Folder() / "Server/server.db3"; }

    // Searches all levels, so it finds what was set aside in Server, in Db and beside them. A
    // folder that was set aside counts once by its own name.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> aside;
        for (const auto& entry : fs::recursive_directory_iterator(Folder()))
            if (Contains(entry.path().filename().string(), ".damaged-")) aside.push_back(entry.path());
        return aside;
    }
};

TEST_F(OwnServerFiles, ADamagedOneIsMadeAnewAndToldAndThePlayerGoesOnWhereTheyWere) {
    const std::string standing = PlayUntilTheField();
    // None stands for a file that is gone.
    const struct {
        LANGUAGE language;
        const char* file;
        // Takes the file's bytes and gives its new content. An empty string leaves a file of no
        // length, which is a different case from a missing one.
        std::optional<std::string> (*damage)(std::string);
        const char* told;
    } cases[] = {
        {LANGUAGE::JPN, "server.db3",
         [](std::string bytes) -> std::optional<std::string> {
             // Offset 4096 is the start of page 2, and the first byte of a b-tree page tells its
             // type. A table leaf's 0x0D would become 0x4D, which is no page type.
             bytes[4096] ^= 0x40;  // In the first table's page.
             return bytes;
         },
         "コメントとデイリーボスへのダメージを新しくしました"},
        {LANGUAGE::ENG, "brokerpassword",
         [](std::string bytes) -> std::optional<std::string> { return bytes.substr(0, 9); },
         "so its passwords start over"},
        {LANGUAGE::ENG, "server.db3", [](std::string) -> std::optional<std::string> { return ""; },
         "so its comments and the damage dealt to daily bosses start over"},
        {LANGUAGE::JPN, "server.db3", [](std::string) -> std::optional<std::string> { return std::nullopt; },
         "このゲームのサーバーのファイルが見つからなかったため、コメントとデイリーボスへのダメージを新しくしました"},
        {LANGUAGE::ENG, "server.db3", [](std::string) -> std::optional<std::string> { return std::nullopt; },
         "A file of this game's own server was missing, so its comments and the damage dealt to daily bosses start "
         "over"},
        {LANGUAGE::JPN, "keycode", [](std::string) -> std::optional<std::string> { return ""; },
         "サーバーの合言葉を新しくしました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        SpeakFromNowOn(c.language);
        const Path file = Folder() / "Server" / c.file;
        // The file is read afresh in each case, because the case before may have had it made anew.
        // `value()` throws if an earlier visit left none.
        const std::optional<std::string> damaged = c.damage(ReadFile(file).value());
        // The cast gives both arms the type void, as fs::remove returns a bool.
        damaged ? WriteFileSafely(file, *damaged) : static_cast<void>(fs::remove(file));
        EarlierVisit([&] {
            Play(fmt::format("allow \"set aside\"\n allow missing\n see \"{}\" 60\n fits", c.told));
            const Path aside = Folder() / "Server" / Path(c.file).stem();
            // For server.db3 the stem is `server`, so the name looked for begins with
            // server.damaged-. A missing file leaves nothing to set aside, and the alert then
            // names the file's own path.
            EXPECT_TRUE(pilot::IsTextShown(damaged ? aside.string() + ".damaged-" : file.string()));
            Play("press alert_menu/yes\n include steps/continue.play");
            EXPECT_EQ(Standing(), standing);
        });
    }
    // Two of the six cases remove the file and leave nothing to set aside: 6 - 2 = 4.
    EXPECT_EQ(SetAside().size(), 4u);
}

struct Root {
    int rootpage = 0;
    FIELDS(rootpage)
};

TEST_F(OwnServerFiles, ADamagedIndexIsRebuiltWithoutAWordAndEveryCommentStays) {
    const std::string standing = PlayUntilTheField();
    // The page is looked up while the database is still whole. SQLite counts pages from 1, so page
    // p starts at (p - 1) * 4096.
    const int page = SqliteConnection(Comments())
                         .Query<Root>("select rootpage from sqlite_master where name = 'ChatsByBoard'")
                         .at(0)
                         ->rootpage;
    // An index leaf has a header of 8 bytes, followed by two-byte offsets of its rows, high byte
    // first. Flipping 0x10 in the high byte adds 4096 to an offset within the page: 0x0FE0, or
    // 4064, becomes 0x1FE0, or 8160.
    std::string bytes = ReadFile(Comments()).value();
    // The place of the board's one row, in the header of its page, comes to lie past the end of the page.
    bytes.at(static_cast<size_t>(page - 1) * 4096 + 8) ^= 0x10;
    WriteFileSafely(Comments(), bytes);
    EarlierVisit([&] {
        Play("allow \"indexes were rebuilt\"\n include steps/continue.play");
        // The repair is no business of the player's: no alert may be up once the game is back on
        // the field.
        EXPECT_FALSE(pilot::IsVisible("alert_menu"));
        EXPECT_EQ(Standing(), standing);
    });
    // An index holds only copies of what its table holds, so it can be rebuilt in place without
    // losing a row or setting a file aside.
    EXPECT_EQ(StoredComments(), 1);
    EXPECT_THAT(SetAside(), testing::IsEmpty());
}

TEST_F(OwnServerFiles, DamageThatABoardMeetsInPlayIsSetAsideAndToldWhereThePlayerStands) {
    const std::string standing = PlayUntilTheField();
    const struct {
        LANGUAGE language;
        const char* told;
    } cases[] = {{LANGUAGE::JPN, "コメントとデイリーボスへのダメージを新しくしました"},
                 {LANGUAGE::ENG, "so its comments and the damage dealt to daily bosses start over"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        SpeakFromNowOn(c.language);
        Comment();  // On an empty board the request reads only the index, and never meets the damage.
        // The harm is done inside the visit, after the start has finished, so it's the request for
        // the board that meets it and not a check at the start.
        EarlierVisit([&] {
            Play("include steps/continue.play");
            const int page = SqliteConnection(Comments())
                                 .Query<Root>("select rootpage from sqlite_master where name = 'TChats'")
                                 .at(0)
                                 ->rootpage;
            // The kind of the comments' page, as a failing disk might flip it under the running server.
            std::fstream file(Comments(), std::ios::in | std::ios::out | std::ios::binary);
            // Opened for both reading and writing, the file is not cut short, so just this one
            // byte changes.
            file.seekg(static_cast<std::streamoff>(page - 1) * 4096);
            const char kind = static_cast<char>(file.get() ^ 0x40);
            // A file stream has one position for reading and writing, and `get` has moved it on by
            // one. Without this seek the byte would land behind the one it replaces, and a switch
            // from reading to writing needs a seek in any case.
            file.seekp(static_cast<std::streamoff>(page - 1) * 4096);
            file.put(kind);
            file.close();
            // Opening the board makes the server read the page that was just changed.
            SubMenuManager::Instance()->ShowChat(CHAT_TYPE::EQUIPMENT, 1, "Toque");
            Play(fmt::format("allow \"is damaged\"\n see \"{}\" 60\n fits\n gone lock_menu 10", c.told));
            EXPECT_TRUE(pilot::IsTextShown((Folder() / "Server/server.damaged-").string()));
            // The stored comment lies in the damaged table, so the board must come up without it.
            EXPECT_FALSE(pilot::IsTextShown("hello"));
            Play(fmt::format("wait 0.6\n shot damaged_in_play_{}.png\n press alert_menu/yes\n gone alert_menu 5",
                             EnumName(c.language)));
            // The player has not left the field, so the standing is compared without continuing a
            // game first.
            EXPECT_EQ(Standing(), standing);
        });
    }
    // One database for each of the two languages.
    EXPECT_EQ(SetAside().size(), 2u);
    // The comment added before the second case went aside with its database, and nothing was
    // written to the new one.
    EXPECT_EQ(StoredComments(), 0);
}

TEST_F(OwnServerFiles, AFolderInThePlaceOfTheLogIsSetAsideAloneAndNothingIsSaidToStartOver) {
    const std::string standing = PlayUntilTheField();
    const struct {
        LANGUAGE language;
        const char* suffix;
        const char* told;
        // The words used when data is lost. They must be absent here, since only a folder was
        // moved.
        const char* notTold;
    } cases[] = {
        {LANGUAGE::JPN, "-wal", "移動しました。何も失われていません。", "新しくしました"},
        {LANGUAGE::ENG, "-shm", "so it was moved aside. Nothing has been lost.", "start over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        SpeakFromNowOn(c.language);
        // Makes a folder at the log's path with another inside it, so it is not empty and a plain
        // remove would fail. This call would throw if a log file still stood there, so the visit
        // before must have left none.
        fs::create_directories(Comments().string() + c.suffix + "/in the way");
        EarlierVisit([&] {
            Play(fmt::format("allow \"is no file\"\n see \"{}\" 60\n fits", c.told));
            // The stem of server.db3-wal and of server.db3-shm is `server`, so both cases look for
            // the same beginning.
            EXPECT_TRUE(pilot::IsTextShown((Folder() / "Server/server.damaged-").string()));
            EXPECT_FALSE(pilot::IsTextShown(c.notTold));
            Play("press alert_menu/yes\n include steps/continue.play");
            EXPECT_EQ(Standing(), standing);
        });
    }
    // The database itself never moved, so the comment stored at the beginning outlasts both cases.
    EXPECT_EQ(StoredComments(), 1);
    EXPECT_EQ(SetAside().size(), 2u);
}

TEST_F(OwnServerFiles, AFolderWhereASavesJournalBelongsIsSetAsideAndTheGoodSaveOpens) {
    const std::string standing = PlayUntilTheField();
    const struct {
        LANGUAGE language;
        const char* file;
        const char* told;
    } cases[] = {
        {LANGUAGE::JPN, "Player.db3-wal", " の場所に別のものがあったため、移動しました。何も失われていません。"},
        {LANGUAGE::ENG, "Player.db3-journal", ", so it was moved aside. Nothing has been lost."},
        {LANGUAGE::ENG, "Player2.db3-wal", ", so it was moved aside. Nothing has been lost."},
        {LANGUAGE::JPN, "Player2.db3-shm", " の場所に別のものがあったため、移動しました。何も失われていません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SpeakFromNowOn(c.language);
        // These are SQLite's side files for the two saves in Db, while the saves themselves are
        // left untouched.
        const Path file = Folder() / "Db" / c.file;
        fs::create_directories(file / "in the way");
        EarlierVisit([&] {
            Play(fmt::format("allow \"no file\"\n see \"{}\" 60\n fits", file.string() + c.told));
            // The stem ends at the last dot: Player.db3-wal gives `Player` and Player2.db3-shm
            // gives `Player2`.
            EXPECT_TRUE(pilot::IsTextShown((Folder() / "Db/").string() + Path(c.file).stem().string() + ".damaged-"));
            Play("press alert_menu/yes\n include steps/continue.play");
            EXPECT_EQ(Standing(), standing);
        });
        // The folder has been moved away, and no journal remains at its path once the visit is
        // over.
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(SetAside().size(), std::size(cases));
}

/// What a player finds where a file stands in the place of one of the data folder's folders, or of a damaged
/// settings.yaml.
class DataFolders : public OwnServerFiles {
protected:
    // The full path comes first in both languages, so a match also shows that the right folder is
    // named.
    static std::string Told(LANGUAGE language, const Path& file) {
        return file.string() + (language == LANGUAGE::JPN ? " がフォルダではなくファイルになっていたため"
                                                          : " was a file where a folder belongs");
    }
};

TEST_F(DataFolders, AFileWhereAFolderBelongsIsSetAsideAndThePlayerGoesOnWhereTheyWere) {
    const std::string standing = PlayUntilTheField();
    const struct {
        LANGUAGE language;
        const char* folder;
    } cases[] = {{LANGUAGE::JPN, "Server"}, {LANGUAGE::ENG, "csvdata"}, {LANGUAGE::ENG, "BundleCache"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        SpeakFromNowOn(c.language);
        // The folder has to go with its contents before a file can take its name. The stored
        // comment goes with Server, so this test compares only the standing.
        fs::remove_all(Folder() / c.folder);
        WriteFileSafely(Folder() / c.folder, "in the way");
        EarlierVisit([&] {
            Play(fmt::format("allow \"a file where a folder belongs\"\n see \"{}\" 60\n fits",
                             Told(c.language, Folder() / c.folder)));
            // These folders have no extension, so the marker comes straight after the name.
            EXPECT_TRUE(pilot::IsTextShown((Folder() / c.folder).string() + ".damaged-"));
            Play("press alert_menu/yes\n include steps/continue.play");
            EXPECT_EQ(Standing(), standing);
        });
        // The folder must have been made again in the file's place, since the next start needs it.
        EXPECT_TRUE(fs::is_directory(Folder() / c.folder));
    }
    EXPECT_EQ(SetAside().size(), std::size(cases));

    // Before anything has been played, there is nothing to lose in the databases' folder either.
    options.dataFolder = Folder() / "new";
    // Folder() reads options.dataFolder, so from here on it means the new folder. The count above
    // therefore had to come first.
    WriteFileSafely(Folder() / "Db", "in the way");
    // No language was chosen in this new folder, and the alert is expected in English.
    Play(fmt::format("allow \"a file where a folder belongs\"\n see \"{}\" 60", Told(LANGUAGE::ENG, Folder() / "Db")));
    Play("press alert_menu/yes\n include steps/lobby.play");
}

TEST_F(DataFolders, AFileWhereTheDatabasesBelongStopsAPlayersStartNamingItAndWhatToDo) {
    const std::string standing = PlayUntilTheField();
    const TempFolder kept;
    // The copy lies outside the data folder, where neither the game nor SetAside comes across it.
    fs::copy(Folder() / "Db", kept.path(), fs::copy_options::recursive);
    const struct {
        LANGUAGE language;
        const char* missing;
    } cases[] = {{LANGUAGE::JPN, "Player.db3 が見つかりません。"}, {LANGUAGE::ENG, "Player.db3 is missing, and"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        SpeakFromNowOn(c.language);
        fs::remove_all(Folder() / "Db");
        WriteFileSafely(Folder() / "Db", "in the way");
        EarlierVisit([&] {
            // The scene must still be Launch: without the player's save the game stops there and
            // doesn't begin a new one.
            Play(
                fmt::format("allow \"Player.db3\"\n allow \"a file where a folder belongs\"\n see \"{}\" 60\n fits\n "
                            "expect scene == Launch",
                            Told(c.language, Folder() / "Db")));
            EXPECT_TRUE(pilot::IsTextShown((Folder() / "Db.damaged-").string()));
            EXPECT_TRUE(pilot::IsTextShown(c.missing));
        });
        // Put back as the player would.
        for (const std::string& aside : SetAside()) fs::remove(aside);
        // The copy below doesn't overwrite, so it would fail on files that are still there.
        fs::remove_all(Folder() / "Db");
        fs::copy(kept.path(), Folder() / "Db", fs::copy_options::recursive);
    }
    // With the databases put back and the stray file gone, the same game opens again.
    Play("include steps/continue.play");
    EXPECT_EQ(Standing(), standing);
}

TEST_F(DataFolders, ADamagedSettingsFileIsSetAsideAndTheGameGoesOnWithItsDefaults) {
    const std::string standing = PlayUntilTheField();
    const Path settings = Folder() / "settings.yaml";
    const struct {
        LANGUAGE language;
        const char* told;
    } cases[] = {{LANGUAGE::JPN, " が壊れていたため、初期設定で続けます。"},
                 {LANGUAGE::ENG, " was damaged, so the game goes on with its default settings."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        SpeakFromNowOn(c.language);
        // The bracket is never closed, so the whole file fails to parse although the lines before
        // it are good.
        WriteFileSafely(settings, ReadFile(settings).value() + "server: [\"https://example.org\"\n");
        EarlierVisit([&] {
            Play(fmt::format("allow settings\n see \"{}\" 60\n fits", settings.string() + c.told));
            EXPECT_TRUE(pilot::IsTextShown((Folder() / "settings.damaged-").string()));
            Play("press alert_menu/yes\n include steps/continue.play");
            EXPECT_EQ(Standing(), standing);
        });
        // A new file has been written in the old one's place, and it begins with the heading of
        // the default settings.
        EXPECT_THAT(ReadFile(settings).value(), testing::StartsWith("# Glimmerfold's settings."));
    }
    EXPECT_EQ(SetAside().size(), 2u);
}

TEST_F(OwnServerFiles, ADiskThatRefusesWritesIsToldAndOnceWellAgainEverythingIsThere) {
    const SmallDisk small(64 << 20);
    if (!small.mounted()) GTEST_SKIP() << "Mounting a small disk takes root";
    // Has to come before the first visit, so that the game is played on the small disk from its
    // start.
    options.dataFolder = small.path();
    const std::string standing = PlayUntilTheField();
    // A read-only folder is named; {} stands for it.
    const struct {
        LANGUAGE language;
        Disk disk;
        // Tells the two ways to make a folder read-only apart; it has no meaning for a full disk.
        bool isMount;
        const char* told;
    } cases[] = {{LANGUAGE::JPN, Disk::Full, false, "ディスクがいっぱいのため"},
                 {LANGUAGE::ENG, Disk::Full, false, "can't be written: the disk is full"},
                 {LANGUAGE::ENG, Disk::ReadOnly, false, "{} can't be written or read"},
                 {LANGUAGE::JPN, Disk::ReadOnly, false, "{} に書き込めないか、読み込めません"},
                 {LANGUAGE::JPN, Disk::ReadOnly, true, "{} に書き込めないか、読み込めません"},
                 {LANGUAGE::ENG, Disk::ReadOnly, true, "{} can't be written or read: the folder is read-only"}};
    for (const auto& c : cases) {
        // The text comes from a table, so its format can't be checked at compile time. Where it
        // has no {}, the folder passed along is simply unused.
        const std::string told = fmt::format(fmt::runtime(c.told), Folder().string());
        SCOPED_TRACE(told + (c.isMount ? " through a read-only mount" : ""));
        SpeakFromNowOn(c.language);
        // Taken after the language was chosen, because that visit writes files itself.
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder()))
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path());
        EarlierVisit([&] {
            // Both are declared outside the branches, so the fault lasts while the script plays
            // and is not over at the end of a branch.
            std::optional<BadDisk> readOnly;
            std::optional<ReadOnlyMount> mounted;
            if (c.disk == Disk::Full) {
                // Leaves 24 KiB, while SQLite makes a log's index in blocks of 32 KiB, so not even
                // the first block fits.
                small.Fill(kNearlyFull);
            } else if (c.isMount) {
                // A failed assertion leaves only this lambda, and the checks after the visit still
                // run.
                ASSERT_TRUE(mounted.emplace(Folder()).mounted());
            } else {
                readOnly.emplace(Disk::ReadOnly, Folder());
            }
            Play(fmt::format("allow \"{}\"\n see \"{}\" 60\n fits\n wait 5\n expect scene == Launch", Folder().string(),
                             told));
            // The player gets a worded message, not the bare text of the exception.
            EXPECT_FALSE(pilot::IsTextShown("filesystem error"));
        });
        // The space is given back before the comparison and before the next case, whose visit has
        // to save the language.
        small.Release();
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        // Goes through the files listed before the visit, so each of them must still be there with
        // the same bytes, apart from preferences.json. A file added by the visit is not noticed
        // here.
        for (const auto& [file, bytes] : files)
            if (!file.ends_with("preferences.json")) EXPECT_EQ(ReadFile(file), bytes) << file;
    }
    Play("include steps/continue.play");
    EXPECT_EQ(Standing(), standing);
    EXPECT_EQ(StoredComments(), 1);
}

}  // namespace
}  // namespace gf
