#include "data/db/SqliteDatabase.h"

#include <fmt/format.h>

#include "data/db/SqliteHelper.h"
#include "data/db/Transaction.h"
#include "engine/base/Log.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

std::string ReadDatabaseFile(const Path& file) {
    if (auto bytes = ReadFile(file)) return std::move(*bytes);
    throw SqliteException(fmt::format("Could not read database file: {}", file.string()));
}

/// The bytes of the plain database `source` under a pass phrase. `scratch` is used on the way.
std::string ExportWithPassPhrase(const Path& source, std::string_view passPhrase, const Path& scratch) {
    fs::remove(scratch);
    {
        SqliteConnection plain(source);
        plain.Execute("attach database ? as keyed key ?", {scratch.string(), std::string(passPhrase)});
        plain.Execute("pragma keyed.synchronous = off");
        plain.Execute("pragma keyed.journal_mode = off");
        plain.Execute("select sqlcipher_export('keyed')");
    }
    std::string bytes = ReadDatabaseFile(scratch);
    fs::remove(scratch);
    return bytes;
}

Path PrepareFile(const std::string& dbName, bool isForceCopy, bool needDecrypt, std::string_view passPhrase) {
    const Path target = SqliteHelper::PersistentFolder() / dbName;
    const Path source = SqliteHelper::ShippedFolder() / (needDecrypt ? SqliteHelper::EncryptedName(dbName) : dbName);
    bool hasTarget = fs::exists(target);
    if (hasTarget && (!(isForceCopy || needDecrypt) || !fs::exists(source))) return target;
    // What stands in the way of a copy made at every start holds nothing of the player's.
    if (hasTarget && SqliteHelper::SetAsideWhatIsNoFile(target)) hasTarget = false;

    std::string bytes = ReadDatabaseFile(source);
    fs::create_directories(target.parent_path());
    if (needDecrypt) bytes = SqliteHelper::Decrypt(bytes);
    if (!passPhrase.empty()) bytes = ExportWithPassPhrase(source, passPhrase, target.string() + ".export");
    // A journal left by the file's predecessor would be played back into the new one. Only one that is there is
    // removed: a read-only disk refuses even to remove what is not.
    if (const Path journal = target.string() + "-journal"; fs::exists(fs::symlink_status(journal))) fs::remove(journal);
    // A copy already whole needs no room on the disk, which may have none left.
    if (!hasTarget || ReadFile(target) != bytes) WriteFileSafely(target, bytes);
    if (needDecrypt) LogInfo("DECRYPY SUCCESS");
    return target;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& dbName, bool isForceCopy, bool needDecrypt,
                               std::string_view passPhrase)
    : pathDB(PrepareFile(dbName, isForceCopy, needDecrypt, passPhrase)), _connection(pathDB, passPhrase) {
    // An empty file opens under any key, and every later query would fail.
    if (fs::is_empty(pathDB)) {
        throw SqliteException(fmt::format("Could not open database file: {} (the file is empty)", pathDB.string()));
    }
    // A damaged page of a file that is kept would otherwise show only when play reaches it.
    if (!isForceCopy && !_connection.IsWhole()) {
        throw SqliteException(fmt::format("Could not open database file: {} (the file is damaged)", pathDB.string()));
    }
}

int SqliteDatabase::ExecuteNonQuery(std::string_view query, const SqlArguments& arguments) {
    try {
        // After some errors, a full disk among them, the database ends the transaction by itself.
        if (openTransactions_ > 0 && !_connection.IsInTransaction())
            throw SqliteException("The transaction has failed");
        return _connection.Execute(query, arguments);
    } catch (...) {
        ++failedStatements_;
        // A scope tells of its own failure once it has been undone.
        if (openTransactions_ == 0 && Transaction::onFailedWrite) Transaction::onFailedWrite();
        throw;
    }
}

}  // namespace gf
