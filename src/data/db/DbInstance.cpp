#include "data/db/DbInstance.h"

#include <fmt/format.h>

#include <map>

#include "app/Keys.h"
#include "app/Services.h"
#include "data/db/SqliteHelper.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/TUserData.h"
#include "data/save/EncryptHelper.h"
#include "data/save/SaveEncrypt.h"
#include "engine/FreshStart.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

DbInstance* instance = nullptr;
bool isReady = false;
std::string openingError;
std::map<DB_LIST, SqliteDatabase> dbDict;
std::vector<Server::Remade> movedAside;

const KeptForGood kept([] {
    DbInstance::Close();
    instance = nullptr;
    movedAside.clear();
});

std::string PassPhraseOf(DB_LIST db) {
    if (db != DB_LIST::Player && db != DB_LIST::Player2) return "";
    try {
        PlayerKeys::Current();
    } catch (const PlayerKeys::Unusable& unusable) {
        // The master is open by now, with the words for it.
        const MTEXT_NUM told = unusable.isMissing ? MTEXT_NUM::SYSTEM_KeysMissing : MTEXT_NUM::SYSTEM_KeysDamaged;
        throw SqliteException(Format(DbHelperMaster::Instance()->GetText(told), unusable.file.string()));
    }
    std::string passPhrase = EncryptHelper::DecryptAesBase64(PlayerKeys::Current().passPhrase);
    // An empty one would store the player's data in the clear.
    if (passPhrase.empty()) throw SqliteException("The pass phrase of the player databases cannot be deciphered");
    return passPhrase;
}

[[noreturn]] void RefuseMissing(const Path& missing) {
    std::string told;
    // Where a file stood in the folder's place, that file is named too: it may be what became of the folder.
    for (const Server::Remade& remade : Services::RemadeFiles()) {
        if (remade.file == missing.parent_path()) {
            told = Format(DbHelperMaster::Instance()->GetText(MTEXT_NUM::SYSTEM_FileInFolderPlace),
                          remade.file.string(), remade.aside.string()) +
                   "\n\n";
        }
    }
    throw SqliteException(
        told + Format(DbHelperMaster::Instance()->GetText(MTEXT_NUM::SYSTEM_MissingPlayerFile), missing.string()));
}

/// A player database copied anew beside the other player files would start the saved game over. A first start makes
/// Player, then Player2, then the save records, and may be cut short between any two.
void CheckThePlayersFilesAreWhole() {
    const Path player = SqliteHelper::PersistentFolder() / DbInstance::FileName(DB_LIST::Player);
    const Path player2 = SqliteHelper::PersistentFolder() / DbInstance::FileName(DB_LIST::Player2);
    const Path records = SaveEncrypt::UiSaveFolder();
    const bool hasRecords = fs::is_directory(records) && !fs::is_empty(records);
    const bool hasPlayer = fs::exists(fs::symlink_status(player)), hasPlayer2 = fs::exists(fs::symlink_status(player2));
    Path missing;
    if (!hasPlayer && (hasPlayer2 || hasRecords)) {
        missing = player;
    } else if (!hasPlayer2 && hasRecords) {
        missing = player2;
    }
    if (!missing.empty()) RefuseMissing(missing);
}

/// A player who has a name has played, and a Player2 made anew would take their missions from them, whatever became
/// of the save records. Player is open by now.
void CheckThePlayerKeepsTheirMissions() {
    const Path player2 = SqliteHelper::PersistentFolder() / DbInstance::FileName(DB_LIST::Player2);
    if (fs::exists(fs::symlink_status(player2))) return;
    for (const auto& user : dbDict.at(DB_LIST::Player).ExecuteQuery<TUserData>("select * from TUserDatas"))
        if (!user->userName.empty()) RefuseMissing(player2);
}

/// Whether the file is there, and does not open under that pass phrase.
bool RefusesKey(DB_LIST db, const std::string& passPhrase) {
    const Path file = SqliteHelper::PersistentFolder() / DbInstance::FileName(db);
    if (!fs::is_regular_file(file) || fs::is_empty(file)) return false;
    try {
        SqliteConnection(file, passPhrase);
        return false;
    } catch (const SqliteException&) {
        return true;
    }
}

/// A folder or anything else where the database keeps its journal or its shared memory holds none of its rows, and
/// would make it fail to open as though it were damaged: it is moved aside, and the player told that nothing was lost.
void ClearTheWayForTheJournals(const Path& file) {
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        const Path journal = file.string() + side;
        if (!fs::exists(fs::symlink_status(journal)) || fs::is_regular_file(journal)) continue;
        const Path aside = SetAside(journal);
        LogError(fmt::format("{} was no file, and is kept as {}", journal.string(), aside.string()));
        movedAside.push_back({journal, aside});
    }
}

/// Throws SqliteException, naming what the player has to put right.
void OpenOne(DB_LIST db) {
    if (db == DB_LIST::Player) CheckThePlayersFilesAreWhole();
    if (db == DB_LIST::Player2) CheckThePlayerKeepsTheirMissions();
    const std::string passPhrase = PassPhraseOf(db);
    const Path file = SqliteHelper::PersistentFolder() / DbInstance::FileName(db);
    const bool kept = fs::exists(fs::symlink_status(file));
    ClearTheWayForTheJournals(file);
    const auto open = [&] {
        dbDict.try_emplace(db, DbInstance::FileName(db), DbInstance::IsRebuilt(db), DbInstance::IsRebuilt(db),
                           passPhrase);
    };
    try {
        open();
    } catch (const SqliteException& damaged) {
        if (db == DB_LIST::Patch && kept) {
            // It indexes only downloads, which are made again.
            LogError(fmt::format("{} It was set aside as {}.", damaged.what(), SetAside(file).string()));
            return open();
        }
        // When its partner will not open under the same keys either, the keys are what is wrong.
        if (db == DB_LIST::Player && RefusesKey(DB_LIST::Player2, passPhrase)) {
            throw SqliteException(Format(DbHelperMaster::Instance()->GetText(MTEXT_NUM::SYSTEM_KeysDoNotFit),
                                         (DataFolder() / "keys.yaml").string()));
        }
        if ((db == DB_LIST::Player || db == DB_LIST::Player2) && kept) {
            // The database's own words are for the log; the player is told which file, in their language.
            LogError(damaged.what());
            throw SqliteException(
                Format(DbHelperMaster::Instance()->GetText(MTEXT_NUM::SYSTEM_PlayerFileDamaged), file.string()));
        }
        throw;
    }
}

}  // namespace

DbInstance* DbInstance::Instance() { return instance; }

bool DbInstance::IsReady() { return isReady; }

const std::string& DbInstance::OpeningError() { return openingError; }

std::vector<Server::Remade> DbInstance::TakeMovedAside() { return std::exchange(movedAside, {}); }

std::string DbInstance::Told(const DiskError& refused) {
    const MTEXT_NUM told =
        refused.refusal() == DiskRefusal::Full ? MTEXT_NUM::SYSTEM_DiskFull : MTEXT_NUM::SYSTEM_DiskUnwritable;
    return Format(DbHelperMaster::Instance()->GetText(told),
                  (refused.file.empty() ? DataFolder() : refused.file).string());
}

SqliteDatabase& DbInstance::GetDatabase(DB_LIST db) {
    const auto open = dbDict.find(db);
    if (open == dbDict.end()) throw SqliteException(fmt::format("The database {} is not open", EnumName(db)));
    return open->second;
}

bool DbInstance::Open() {
    Close();
    try {
        for (const DB_LIST db : EnumValues<DB_LIST>()) {
            LogInfo(
                fmt::format("FORCE_USE_LOCAL_DB {}{}", EnumName(db), IsRebuilt(db) ? " FORCE_COPY_WITHDECRYPT" : ""));
            OpenOne(db);
            // Every save would fail, and a start that goes on would play what it cannot keep. The master, whole
            // already, has been read without a write, and has the words for it.
            if (db == DB_LIST::Master)
                for (const Path& folder : {DataFolder(), SqliteHelper::PersistentFolder()}) CheckWritable(folder);
        }
        SqliteHelper::WirteTextToPersistent("DBVersionControl.txt", "");
        DbHelperMaster::Instance()->InitDrop();
        DbHelperMaster::Instance()->InitPassiveAbilityAndDropData();
        isReady = true;
    } catch (const std::exception& failure) {
        std::string told = failure.what();
        // Without the master there are no words but these.
        if (const auto refused = DiskErrorOf(failure); refused && dbDict.contains(DB_LIST::Master)) {
            LogError(told);
            RunLogged([&] { told = Told(*refused); });
        }
        Close();
        openingError = std::move(told);
        LogError(openingError);
    }
    return isReady;
}

void DbInstance::Close() {
    isReady = false;
    openingError.clear();
    Repository::DeleteAll();
    dbDict.clear();
}

Routine DbInstance::LoadDb(std::string url, std::string saveasName, std::function<void(bool)> callback) {
    return SqliteHelper::ReadTextFromServer(std::move(url), [saveasName, callback](const std::string& bytes) {
        const auto store = [&] {
            SqliteHelper::WirteTextToPersistent(saveasName + dbExtension, SqliteHelper::Decrypt(bytes));
        };
        callback(!bytes.empty() && RunLogged(store));
    });
}

void DbInstance::OnCreate() {
    if (instance) return;
    instance = this;
    Open();
}

void DbInstance::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // The connections stay until the next opening, for whatever else is being destroyed and still writes.
    isReady = false;
}

}  // namespace gf
