/*
 * Damages, removes and replaces the game's files on disk and checks how DbInstance::Open answers.
 * Most tests close the databases, change a file, open again, and compare the result with
 * OpeningError and with the logged errors. The rule behind them is that a file holding the
 * player's own data is reported and left untouched, while one that can be made again is replaced
 * or set aside. The remaining tests cover downloads, the mapping of rows to fields, stored dates,
 * and transactions with nested scopes.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/Keys.h"
#include "core/Define.h"
#include "data/db/DbInstance.h"
#include "data/db/SqliteHelper.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "data/player/PlayerData.h"
#include "data/player/SkillData.h"
#include "data/player/TPlayerCharacter.h"
#include "data/save/EncryptHelper.h"
#include "data/save/SaveEncrypt.h"
#include "engine/net/Http.h"
#include "support/BadDisk.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class DatabaseFiles : public DatabaseTest {
protected:
    /// The keys are read once in a process, as at a start.
    void ReadKeysAgain() const {
        // Asking for the keys under another folder displaces those held in memory. With the test's
        // folder set again, the next request reads keys.yaml anew.
        const TempFolder elsewhere;
        SetDataFolder(elsewhere.path());
        PlayerKeys::Current();
        SetDataFolder(dataFolder.path());
    }
};

constexpr int kPotion = 23;

TEST_F(DatabaseFiles, ThePlayersDataSurvivesARestartAndTheMasterIsRebuilt) {
    // Quotes, a bracket, a semicolon and a comment mark would break a statement pasted together
    // from text, and the Japanese part checks that the encoding survives.
    const std::string name = "O'\"); --ぷりん";
    ASSERT_TRUE(Owned().UpdateName(name));
    const std::string key = TUserData::UserKey();
    const int sword = Owned().GetEquipment(2, false);
    const int card = Owned().GetCard(1, false);
    const int potions = Owned().GetItem(kPotion, 3, false);
    const std::optional<int> pet = Owned().GetCharacter(2);
    ASSERT_TRUE(pet);
    TUserGift gift = TUserGift::Of(GIFT_TYPE::COIN, 0);
    gift.giftId = 41;
    gift.title = name;
    gift.count = 50;
    ASSERT_TRUE(DbHelperGift::Instance()->AddTUserGift(gift));
    const auto mission = DbHelperPlayer2::Instance()->GetTUserMission(7);
    mission->progress = 12;
    ASSERT_TRUE(mission->SaveToPlayerDB2());
    // Replaces the master table with a single made-up monster. After the restart 9999 must be gone
    // and monster 1 back, which shows that the master comes from the shipped data and not from the
    // last run.
    SetTable("MMonsters", "id\n9999");

    // Adding a second DbInstance plays the part of a new start on the same files.
    const Ref<DbInstance> restarted = Object::Create("launch")->Add<DbInstance>();
    ASSERT_TRUE(DbInstance::IsReady());
    EXPECT_EQ(TUserData::UserName(), name);
    EXPECT_EQ(TUserData::UserKey(), key);
    EXPECT_EQ(Owned().GetEquipmentDataByTPlayerEquipmentId(sword)->GetItemID(), 2);
    EXPECT_EQ(Owned().GetSkillDataByTPlayerCardtId(card)->GetItemID(), 1);
    // The row id is compared as well as the count, so a row written anew with the same amount
    // would not pass.
    EXPECT_EQ(Owned().LeftItem(kPotion)->tPlayerData->id, potions);
    EXPECT_EQ(Owned().LeftItem(kPotion)->tPlayerData->count, 3);
    EXPECT_EQ(Owned().GetPlayerData(*pet)->tPlayerCharacter->baseMonsterId, 2);
    const auto kept = DbHelperGift::Instance()->GetGiftFullList();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->title, name);
    EXPECT_EQ(kept[0]->count, 50);
    EXPECT_EQ(DbHelperPlayer2::Instance()->GetTUserMission(7)->progress, 12);
    EXPECT_FALSE(MMonster::Get(9999));
    EXPECT_TRUE(MMonster::Get(1));

    restarted->DestroyComponentNow();
    EXPECT_FALSE(DbInstance::IsReady());
}

TEST_F(DatabaseFiles, ThePlayerFilesOpenInTheShellOnlyWithThePassPhrase) {
    DbInstance::Close();
    fs::remove_all(SqliteHelper::PersistentFolder());
    // SQLCipher keeps this default for the whole process, so it reaches connections opened later.
    // The files are then made under it, and the shell, a process of its own that knows nothing of
    // it, must still open them.
    SqliteConnection(":memory:").Execute("pragma cipher_default_kdf_iter = 64000");
    ASSERT_TRUE(DbInstance::Open());

    const auto opens = [](const char* file, const std::string& key) {
        // Setting a key does not test it; SQLCipher notices a wrong one at the first read, hence
        // the select. The output is thrown away and the exit status is the answer.
        const std::string command =
            fmt::format("sqlcipher '{}' \"pragma key='{}'; select * from sqlite_master\" >/dev/null 2>&1",
                        (SqliteHelper::PersistentFolder() / file).string(), key);
        return std::system(command.c_str()) == 0;
    };
    for (const char* file : {"Player.db3", "Player2.db3"}) {
        EXPECT_TRUE(opens(file, EncryptHelper::DecryptAesBase64(PlayerKeys::Current().passPhrase))) << file;
        // If an empty key worked, the file would not be encrypted.
        EXPECT_FALSE(opens(file, "")) << file;
    }
}

TEST_F(DatabaseFiles, ADamagedPlayerFileIsNamedInThePlayersLanguageAndLeftAlone) {
    const struct {
        LANGUAGE language;
        const char* told;
    } languages[] = {{LANGUAGE::JPN, " が壊れているか、読み込めません。これがないと冒険の続きができません。"},
                     {LANGUAGE::ENG, " is damaged or can't be read, and your adventure can't go on without it."}};
    for (const char* name : {"Player.db3", "Player2.db3"}) {
        const Path file = SqliteHelper::PersistentFolder() / name;
        const std::string whole = *ReadFile(file);
        std::string flipped = whole;
        // One changed bit in the middle leaves the size and the start of the file as they were, so
        // the damage is found only by checking the contents.
        flipped[flipped.size() / 2] ^= 1;  // In a page that a start would not read.
        // Bytes that are no database, an empty file, and a nearly whole one. SQLite by itself
        // takes an empty file for a new database, so that case has to be told apart from a first
        // start.
        for (const std::string& damaged : {std::string(4096, 'x'), std::string(), flipped}) {
            for (const auto& language : languages) {
                DbInstance::Close();
                // Set before Open, because the message is worded while opening.
                Define::CURRENT_LANG = language.language;
                WriteFileSafely(file, damaged);
                EXPECT_FALSE(DbInstance::Open());
                EXPECT_THAT(DbInstance::OpeningError(), HasSubstr(file.string() + language.told)) << name;
                // What the database said is kept for whoever reads the log.
                const std::vector<std::string> logged = TakeErrors();
                // First the technical cause, then the sentence meant for the player.
                ASSERT_EQ(logged.size(), 2u);
                EXPECT_THAT(logged[0], HasSubstr("Could not open database file: " + file.string()));
                EXPECT_EQ(logged[1], DbInstance::OpeningError());
                // Byte for byte what was there before: a refused start neither repairs nor
                // overwrites the file.
                EXPECT_EQ(ReadFile(file), damaged);
            }
        }
        // Made whole again, so that in the next round the other file is the one at fault.
        WriteFileSafely(file, whole);
    }
    // With both gone, nothing is left to be continued.
    for (const char* name : {"Player.db3", "Player2.db3"}) fs::remove(SqliteHelper::PersistentFolder() / name);
    EXPECT_TRUE(DbInstance::Open());
}

TEST_F(DatabaseFiles, APlayerFileMissingBesideTheOthersIsNamedAndNotMadeAnew) {
    const Path player = SqliteHelper::PersistentFolder() / "Player.db3";
    const Path player2 = SqliteHelper::PersistentFolder() / "Player2.db3";
    const Path record = SaveEncrypt::UiSaveFolder() / "gameicon.qjv";
    Define::CURRENT_LANG = LANGUAGE::ENG;
    DbInstance::Close();
    // Read after Close, with the files at rest. These are a player who has no name yet; namedBytes
    // below is the same player once named.
    const std::string playerBytes = *ReadFile(player), player2Bytes = *ReadFile(player2);
    ASSERT_TRUE(DbInstance::Open() && Owned().UpdateName("Mochi"));
    DbInstance::Close();
    const std::string namedBytes = *ReadFile(player);
    // A missing file is an error as soon as something shows that a player was here: Player2
    // without Player, a save record, or a name in Player. With Player2 gone and neither record nor
    // name, the start goes on, so named stays empty. When both are gone but a record remains,
    // Player is the one named.
    const struct {
        std::vector<Path> missing;
        bool hasRecords, hasName;
        Path named;
    } cases[] = {
        {{player}, false, true, player},         {{player2}, true, false, player2}, {{player2}, true, true, player2},
        {{player2}, false, true, player2},                                       // Whatever became of the save records.
        {{player, player2}, true, true, player}, {{player2}, false, false, {}},  // A first start cut short between the
                                                                                 // two.
    };
    for (const auto& c : cases) {
        // Both files are written whole in each round and the missing ones removed afterwards, so
        // that no round inherits the gaps of the last.
        WriteFileSafely(player, c.hasName ? namedBytes : playerBytes);
        WriteFileSafely(player2, player2Bytes);
        // Records left by an earlier round would count as a sign of a player.
        fs::remove_all(SaveEncrypt::UiSaveFolder());
        if (c.hasRecords) WriteFileSafely(record, "a saved record");
        for (const Path& file : c.missing) fs::remove(file);

        EXPECT_EQ(DbInstance::Open(), c.named.empty());
        if (c.named.empty()) continue;
        EXPECT_THAT(DbInstance::OpeningError(), HasSubstr(c.named.string() + " is missing"));
        EXPECT_THAT(TakeErrors(), ElementsAre(DbInstance::OpeningError()));
        // The refused start must not have put an empty file where the lost one was, since the next
        // start would take it for the real one.
        for (const Path& file : c.missing) EXPECT_FALSE(fs::exists(file)) << file;
        if (c.hasRecords) EXPECT_EQ(ReadFile(record), "a saved record");
    }
}

TEST_F(DatabaseFiles, AWholeMasterCopyOfThisBuildNeedsNoRoomOnTheDisk) {
    const Path master = SqliteHelper::PersistentFolder() / "Master.db3";
    DbInstance::Close();
    {
        // The disk stays full until the end of this block. Opening succeeds because the copy is
        // already whole and need not be written.
        const BadDisk full(Disk::Full, dataFolder.path());
        EXPECT_TRUE(DbInstance::Open()) << DbInstance::OpeningError();
    }
    DbInstance::Close();
    const std::string whole = *ReadFile(master);
    // Half a copy has to be written again, and that is what the full disk refuses.
    WriteFileSafely(master, whole.substr(0, whole.size() / 2));
    {
        const BadDisk full(Disk::Full, dataFolder.path());
        EXPECT_FALSE(DbInstance::Open());
    }
    EXPECT_THAT(DbInstance::OpeningError(), HasSubstr("Could not write " + master.string()));
    EXPECT_THAT(TakeErrors(), ElementsAre(DbInstance::OpeningError()));
    EXPECT_TRUE(DbInstance::Open());
    // With room again, the same bytes come back.
    EXPECT_EQ(ReadFile(master), whole);
}

TEST_F(DatabaseFiles, MissingOrDamagedKeysAreToldInThePlayersLanguage) {
    const Path keys = dataFolder / "keys.yaml";
    // A null stored means that there is no keys file at all. Of the two texts, the first is valid
    // YAML without usable keys and the second does not parse; both are reported as damaged.
    const struct {
        LANGUAGE language;
        const char* stored;
        const char* told;
    } cases[] = {{LANGUAGE::JPN, nullptr, " が見つかりません"},
                 {LANGUAGE::ENG, nullptr, " is missing"},
                 {LANGUAGE::JPN, "saveKey: short", " が壊れているか"},
                 {LANGUAGE::ENG, "saveKey: [", " is damaged"}};
    for (const auto& c : cases) {
        DbInstance::Close();
        Define::CURRENT_LANG = c.language;
        // Removed in each round, so that a case without stored text does not find the file of the
        // one before.
        fs::remove(keys);
        if (c.stored) WriteFileSafely(keys, c.stored);
        // Without this, the keys already held in memory would hide the change on disk.
        ReadKeysAgain();
        EXPECT_FALSE(DbInstance::Open());
        EXPECT_THAT(DbInstance::OpeningError(), HasSubstr(keys.string() + c.told));
        EXPECT_THAT(TakeErrors(), ElementsAre(DbInstance::OpeningError()));
    }
}

TEST_F(DatabaseFiles, KeysThatOpenNeitherPlayerFileAreNamedAsWhatIsWrong) {
    const Path keys = dataFolder / "keys.yaml";
    const std::string good = *ReadFile(keys);
    // The text searched for is ten characters long, so this is the position of the first character
    // of the value.
    const size_t iv = good.find("fixedIv: \"") + 10;
    // The first, a middle and the last of sixteen characters, so that a change anywhere along the
    // value is noticed.
    for (const size_t changed : {iv, iv + 7, iv + 15}) {
        DbInstance::Close();
        std::string otherIv = good;
        // Swaps in q, or r where a q already stands, so the character differs in either case while
        // the file stays well formed.
        otherIv[changed] = otherIv[changed] == 'q' ? 'r' : 'q';
        WriteFileSafely(keys, otherIv);
        ReadKeysAgain();
        EXPECT_FALSE(DbInstance::Open());
        EXPECT_THAT(DbInstance::OpeningError(), HasSubstr(keys.string()));
        // Both player files are whole; naming one of them would send the player after the wrong
        // file.
        EXPECT_THAT(DbInstance::OpeningError(), testing::Not(HasSubstr("Player")));
        EXPECT_THAT(TakeErrors(), ElementsAre(DbInstance::OpeningError()));
    }
}

TEST_F(DatabaseFiles, ADamagedFileThatHoldsNothingOfThePlayersIsSetAsideAndMadeAnew) {
    for (const char* name : {"Patch.db3", "Master.db3"}) {
        const Path file = SqliteHelper::PersistentFolder() / name;
        // The word folder is not written to the file: it asks for a directory in the file's place.
        // That directory has something in it, so a plain remove would fail on it.
        for (const std::string& damaged : {std::string("folder"), std::string(), std::string(4096, 'x')}) {
            DbInstance::Close();
            fs::remove(file);
            if (damaged == "folder") {
                fs::create_directories(file / "in the way");
            } else {
                WriteFileSafely(file, damaged);
            }
            EXPECT_TRUE(DbInstance::Open()) << name << DbInstance::OpeningError();
            // Being able to open is not enough: the file made in its place must also pass the
            // check of its contents.
            EXPECT_TRUE(SqliteConnection(file).IsWhole()) << name;
        }
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.stem().string() + ".damaged-"))
                aside.push_back(entry.path().filename());
        // A damaged master copy is simply replaced, as at every start.
        EXPECT_EQ(aside.size(), name == std::string("Patch.db3") ? 3u : 1u) << name;
    }
    TakeErrors();
}

/// Nothing is damaged, and the player hears in their language why the game cannot go on. A folder that takes no file
/// at all is named before any file in it.
TEST_F(DatabaseFiles, ADiskThatRefusesACopyIsToldAndNothingIsSetAside) {
    const Path patch = SqliteHelper::PersistentFolder() / "Patch.db3";
    const struct {
        LANGUAGE language;
        Disk disk;
        Path named;
        const char* told;
    } cases[] = {{LANGUAGE::JPN, Disk::Full, patch, " に書き込めません"},
                 {LANGUAGE::ENG, Disk::Full, patch, " can't be written: the disk is full"},
                 {LANGUAGE::ENG, Disk::ReadOnly, dataFolder.path(), " can't be written or read"}};
    for (const auto& c : cases) {
        DbInstance::Close();
        Define::CURRENT_LANG = c.language;
        // Forces a new copy, which is the write that the bad disk refuses.
        fs::remove(patch);
        {
            // Ends with its block, so that the folder can be walked and opened normally
            // afterwards.
            const BadDisk bad(c.disk, dataFolder.path());
            EXPECT_FALSE(DbInstance::Open());
        }
        EXPECT_THAT(DbInstance::OpeningError(), HasSubstr(c.named.string() + c.told));
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.path()))
            EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr(".damaged-")));
        // The same start works once the disk does, so the failed one left nothing behind that
        // stands in its way.
        EXPECT_TRUE(DbInstance::Open());
    }
    TakeErrors();
}

TEST_F(DatabaseFiles, AFolderInPlaceOfTheMarkerIsSetAsideAndTheStartGoesOn) {
    const Path marker = SqliteHelper::PersistentFolder() / "DBVersionControl.txt";
    DbInstance::Close();
    fs::remove(marker);
    fs::create_directories(marker / "in the way");
    ASSERT_TRUE(DbInstance::Open()) << DbInstance::OpeningError();
    // The marker is made again as an empty file.
    EXPECT_EQ(ReadFile(marker), "");
    std::vector<Path> aside;
    for (const auto& entry : fs::directory_iterator(marker.parent_path()))
        if (entry.path().filename().string().starts_with("DBVersionControl.damaged-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // What stood in the way was moved with its contents, not deleted.
    EXPECT_TRUE(fs::exists(aside[0] / "in the way"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside[0].string())));
}

TEST_F(DatabaseFiles, AMissingSourceCreatesNothing) {
    EXPECT_THROW(SqliteDatabase("Unshipped.db3", false, false, "secret"), SqliteException);
    // SQLite can make an empty database on opening; here a name without a source must leave no
    // file that a later start could mistake for a real one.
    EXPECT_FALSE(fs::exists(SqliteHelper::PersistentFolder() / "Unshipped.db3"));
}

TEST_F(DatabaseFiles, ADownloadedCopyIsStoredOnlyWhenItDecrypts) {
    const std::string plain(64, 'p');
    // The torn body comes first, while there is no Extra.db3 yet; after the good one, the old text
    // would still be read.
    for (const auto& [body, stored] :
         {std::pair<std::string, bool>{"torn", false}, {SqliteHelper::Encrypt(plain), true}}) {
        // Copied into the transport, which stays set after this round's body is gone.
        Http::SetTransport([text = body](const auto& request) { request->Answer(200, text); });
        // Empty until the callback runs, so a download that gives no answer differs from one that
        // answers false.
        std::optional<bool> answer;
        RunToEnd(DbInstance::LoadDb("https://example.org/db", "Extra", [&](bool ok) { answer = ok; }));
        EXPECT_EQ(answer, stored);
        EXPECT_EQ(SqliteHelper::ReadTextFromPersistent("Extra.db3"), stored ? plain : "");
    }
    Http::SetTransport({});
    // The torn download logs one error, the good one none.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

struct Sample {
    int id = 0;
    int_ count = 7;
    bool flag = false;
    float_ real;
    std::string text;
    FIELDS(id, count, flag, real, text)
};

TEST(Mapper, FillsFieldsByTheirExactNames) {
    SqliteConnection connection(":memory:");
    // ID differs from id by its case, so id keeps 0. A null leaves count at its default of 7, the
    // 2 does not turn flag on, and the column without a field is passed over. The parameter brings
    // its quote through unharmed.
    const auto row = FirstOf(connection.Query<Sample>(
        "select 3 as ID, null as count, 2 as flag, 0.5 as real, ? as text, 9 as unknown", {"it's"}));
    EXPECT_EQ(ToValue(*row), ToValue(Sample{.count = 7, .real = 0.5f, .text = "it's"}));
    EXPECT_THROW(connection.Execute("delete from nowhere"), SqliteException);
}

TEST_F(DatabaseFiles, StoredDatesAreReadStrictly) {
    EXPECT_EQ(Repository::ConvertStringToDate("2019-01-02 13:00:00"), DateTime(2019, 1, 2, 13));
    // These stand for no date at all and log nothing. The date with slashes below is a malformed
    // one: it gives an empty DateTime and one error.
    for (const char* none : {"", "error", "NULL"}) EXPECT_FALSE(Repository::ConvertStringToDate(none)) << none;
    EXPECT_EQ(Repository::ConvertStringToDate("2019/01/02 13:00:00"), DateTime());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

class Transactions : public DatabaseTest {
protected:
    // Known amounts to count from: 100 coins, and five of item 1.
    Transactions() {
        SetTable("TWallets", "id,coin\n1,100");
        SetTable("TPlayerItems", "id,itemId,count\n1,1,5");
    }

    // Reads both tables together, so each check shows whether a change to one was undone along
    // with the other or apart from it.
    static std::pair<int, int> CoinsAndPotions() {
        return {Owned().GetWallet()->coin, Owned().LeftItem(1)->tPlayerData->count};
    }
};

TEST_F(Transactions, AnInnerScopeIsUndoneAloneOrWithTheOuter) {
    {
        Transaction outer;
        Owned().UseCoin(kWalletId, 10);
        {
            // Leaves its block without Commit, so the potions go back from 3 to 5 while the coins
            // spent by the outer scope stay spent.
            Transaction abandoned;
            Owned().UseItem(1, 2);
            EXPECT_EQ(CoinsAndPotions(), std::pair(90, 3));
        }
        EXPECT_EQ(CoinsAndPotions(), std::pair(90, 5));
        EXPECT_TRUE(outer.Commit());
    }
    {
        // With no outer scope around it, everything since its start is undone, the added pet slot
        // included.
        Transaction abandoned;
        Owned().GetItem(1, 1, false);
        Owned().PlusPetSlot();
        EXPECT_EQ(CoinsAndPotions(), std::pair(90, 6));
    }
    EXPECT_EQ(CoinsAndPotions(), std::pair(90, 5));
    EXPECT_EQ(Owned().GetCurrentUserData()->maxPet, 2);
}

TEST_F(Transactions, AFailedWriteThatNobodyCheckedStopsTheCommit) {
    // The second kind ends the whole transaction from within the database, as some disk errors do.
    for (const char* kind : {"abort", "rollback"}) {
        // Makes each insert into TPlayerCards fail. In SQLite, abort undoes the one statement and
        // leaves the transaction open, while rollback ends it on the spot.
        Repository::PlayerDB().ExecuteNonQuery(
            fmt::format("create trigger full before insert on TPlayerCards begin select raise({}, 'full'); end", kind));
        Transaction purchase;
        Owned().UseCoin(kWalletId, 10);
        Owned().GetCard(1, false);
        // Comes after the failure on purpose: once the database has ended the transaction, a
        // further write could take effect by itself, and it must not remain either.
        Owned().UseItem(1, 1);
        EXPECT_FALSE(purchase.Commit()) << kind;
        // The coins are back at 100 although taking them had succeeded before the failure.
        EXPECT_EQ(CoinsAndPotions(), std::pair(100, 5)) << kind;
        EXPECT_THAT(TakeErrors(), testing::Contains("INSERT ERROR full"));
        // The next kind makes a trigger of the same name.
        Repository::PlayerDB().ExecuteNonQuery("drop trigger full");
    }
}

}  // namespace
}  // namespace gf
