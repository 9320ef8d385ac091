#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <regex>

#include "engine/base/Log.h"
#include "server/store/SqliteConnection.h"
#include "server/store/Store.h"

namespace gf {
namespace {

constexpr int kBusyTimeoutMs = 5000;
/// The log's share of the bound, at most: the log is folded into the file whenever it reaches that.
constexpr int64_t kLargestLog = int64_t{4} << 20, kLogShare = 8;
/// What one write may add to the file beyond the bound that it was under: a form of 8 KiB and its indexes.
constexpr int64_t kOneWrite = int64_t{64} << 10;
/// Once full, the store deletes until this share of its room is free, so that it does not delete at every write,
/// this many rows at a time, so that one deletion leaves the log small.
constexpr int64_t kFreedShare = 16, kRowsDeletedAtOnce = 64;
/// Exactly that many, by row id: the rows that share the oldest time, such as the logins of one busy second, may be
/// far more than the log's share holds in one deletion.
constexpr std::string_view kOldestRows =
    "DELETE FROM {0} WHERE rowid IN (SELECT rowid FROM {0} ORDER BY {1} LIMIT {2})";
/// The upkeep that goes by age, "DELETE FROM T WHERE C" or "UPDATE T SET S WHERE C", as many batches of that many rows
/// by row id. A flood that ages out at once, or an older server's comments stamped at once, would otherwise be one
/// transaction as large as the store, and the log would have to hold it whole.
const std::regex kUpkeepForm(R"(((?:DELETE FROM|UPDATE) (\w+)(?: SET .*?)?) WHERE (.*))");
constexpr std::string_view kUpkeepBatch = "{0} WHERE rowid IN (SELECT rowid FROM {1} WHERE {2} LIMIT {3})";

// The checks refuse what MariaDB's column types refuse. NORMAL leaves it to FlushLog to put each write on the disk.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS TUserLogins (
        id INTEGER PRIMARY KEY, userName TEXT, userId TEXT UNIQUE CHECK (length(userId) <= 128), userKey TEXT,
        createDate TEXT, updateDate TEXT, currentGem INTEGER, monId INTEGER, score INTEGER, hatId INTEGER,
        weaponId INTEGER, shieldId INTEGER, mapId INTEGER, playerData TEXT);
    CREATE INDEX IF NOT EXISTS LoginsByTime ON TUserLogins (updateDate);
    CREATE TABLE IF NOT EXISTS TChats (
        id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, innerId INTEGER, name TEXT, message TEXT);
    CREATE INDEX IF NOT EXISTS ChatsByBoard ON TChats (type, innerId);
    CREATE TABLE IF NOT EXISTS TDailyBosses (
        bossId INTEGER, level INTEGER, damage INTEGER CHECK (typeof(damage) = 'integer'), userName TEXT,
        userId TEXT CHECK (length(userId) <= 128), createDate TEXT, updateDate TEXT,
        PRIMARY KEY (bossId, level, userId));
    CREATE INDEX IF NOT EXISTS BossesByTime ON TDailyBosses (updateDate);
    COMMIT;
)";
/// Comments stored before they were stamped lack the column.
constexpr const char* kCommentStamp = "ALTER TABLE TChats ADD COLUMN storedAt TEXT";
constexpr const char* kCommentAge = "CREATE INDEX IF NOT EXISTS ChatsByAge ON TChats (storedAt)";
constexpr const char* kFilesBeside[] = {"", "-wal", "-shm", "-journal"};
constexpr std::string_view kBoardCount = "SELECT COUNT(*) AS n FROM TChats WHERE type = {0} AND innerId = {1}";

/// This SQLite has no upsert clause: these run first, and the insert only when they find no row.
const std::map<Statement::Kind, std::string_view> kUpdates = {
    {Statement::Kind::Login,
     "UPDATE TUserLogins SET updateDate = NOW(), currentGem = {3}, monId = {4}, score = {5}, hatId = {6}, "
     "weaponId = {7}, shieldId = {8}, mapId = {9}, playerData = {10} WHERE userId = {1}"},
    {Statement::Kind::AddDamage,
     "UPDATE TDailyBosses SET updateDate = NOW(), damage = damage + {2} "
     "WHERE bossId = {0} AND level = {1} AND userId = {4}"},
};

/// A comment is stamped as it is stored. Left to the minute's look, the stamps of a minute's comments would be one
/// transaction that writes them all again, and the log would have to hold it whole, past the bound.
constexpr std::string_view kStampedComment =
    "INSERT INTO TChats (type, innerId, name, message, storedAt) VALUES ({0}, {1}, {2}, {3}, NOW())";

/// Made for the owner alone before SQLite opens it, as its journal and log files then are too. Those of an older
/// server may not have been.
void KeepToTheOwner(const Path& file) {
    for (const char* suffix : kFilesBeside) {
        const Path beside = file.string() + suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(beside)) &&
            !std::filesystem::is_regular_file(beside))
            throw DamagedFile(beside, beside.string() + " is no file");
    }
    const int made = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const int refused = errno;
    if (made < 0 && DiskRefusalOf(refused)) throw DiskError(refused, file, file.string() + " cannot be opened");
    if (made < 0) throw std::runtime_error(file.string() + " cannot be opened");
    close(made);
    for (const char* suffix : kFilesBeside) chmod((file.string() + suffix).c_str(), S_IRUSR | S_IWUSR);
}

/// One connection to the file, and the statements it has prepared. One thread at a time may use it. Damage throws
/// DamagedFile, since only damage is made anew.
std::unique_ptr<SqliteConnection> Connect(const Path& file, bool readOnly) {
    return std::make_unique<SqliteConnection>(file, SqliteConnection::Options{.readOnly = readOnly,
                                                                              .oneThread = true,
                                                                              .busyMilliseconds = kBusyTimeoutMs,
                                                                              .readsAtOnce = false,
                                                                              .damageIsDamagedFile = true,
                                                                              .saturatingSum = true});
}

std::vector<Value> RowsOf(SqliteConnection& connection, const BoundSql& bound) {
    return connection.Rows(bound.sql, bound.values);
}

/// Whether rebuilding every index from its table leaves the file whole. Where it does not, the file is left as it
/// was, to be set aside with all it held.
bool MendIndexes(SqliteConnection& connection) {
    const auto tried = [&](const char* statement) {
        try {
            connection.ExecuteAll(statement);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (!tried("BEGIN IMMEDIATE")) return false;
    bool mended = false;
    try {
        mended = tried("REINDEX") && connection.Verdict() == "ok";
    } catch (const std::runtime_error&) {
        // The check met damage that the rebuild left.
    }
    mended = mended && tried("COMMIT");
    if (!mended) tried("ROLLBACK");
    return mended;
}

/// Writes one at a time on a connection of their own. Reads take connections of their own, so that in the log's mode
/// they wait neither for a write nor for each other; a database in memory has only the one connection for all.
class SqliteStore final : public Store {
public:
    SqliteStore(const Path& file, int64_t bytes) : file_(file) {
        if (file != ":memory:") KeepToTheOwner(file);
        writer_ = Connect(file, false);
        // A damaged page would otherwise show only when a request reaches it, and what is written later may go with it.
        if (file != ":memory:") {
            std::string verdict;
            try {
                verdict = writer_->Verdict();
            } catch (const DamagedFile& damaged) {
                verdict = damaged.what();  // Damage that stopped the check.
            }
            MendOrRefuse(verdict);
        }
        writer_->ExecuteAll(kSchema);
        try {
            writer_->ExecuteAll(kCommentStamp);
        } catch (const std::exception&) {
            // It is there already.
        }
        writer_->ExecuteAll(kCommentAge);
        const std::string stored = writer_->FileName();  // Empty for a database in memory.
        if (!stored.empty()) logFile_ = stored + "-wal";
        pageSize_ = PragmaOf("page_size");
        const int64_t log = std::min(kLargestLog, bytes / kLogShare);
        // The log is cut back to its share when it is folded in; the part that it may grow past that before
        // it is folded, one write's, and the index of the log are left out of the room for the file.
        room_ = std::max(bytes - 2 * log - 2 * kOneWrite, kOneWrite);
        RowsOf(*writer_, {fmt::format("PRAGMA journal_size_limit = {}", log)});
        logFrames_ = std::max<int64_t>(log / pageSize_, 1);
        writer_->AfterEachCommit([this](int pages) { AfterCommit(pages); });
    }

    std::vector<Value> Run(const Statement& statement, const std::string& now) override {
        try {
            return RunOnce(statement, now);
        } catch (const DamagedFile& damaged) {
            // Damage may show first to a statement that reads a page which no check has read since.
            if (logFile_.empty()) throw;
            {
                const std::lock_guard lock(mutex_);
                // The writer's copies of the pages may be whole where the disk's are not.
                writer_->ReleaseMemory();
                MendOrRefuse(damaged.what());
            }
            return RunOnce(statement, now);
        }
    }

private:
    std::vector<Value> RunOnce(const Statement& statement, const std::string& now) {
        if (statement.Reads() && !logFile_.empty()) return Read(statement, now);
        std::vector<Value> rows = RunAlone(statement, now);
        if (!statement.Reads() && !logFile_.empty()) FlushLog();
        return rows;
    }

    /// Mends in place what rebuilding the indexes mends, which keeps every row as it stands, and throws DamagedFile
    /// for the rest. `verdict` is what found the damage, "ok" where nothing did.
    void MendOrRefuse(const std::string& verdict) {
        if (verdict == "ok") return;
        if (!MendIndexes(*writer_)) throw DamagedFile(file_, file_.string() + " is damaged: " + verdict);
        boards_.clear();
        // The check compares each index with its table, and cannot tell damage to an index from damage to a row.
        LogError(
            fmt::format("{} was damaged ({}), and its indexes were rebuilt from its tables, which the check now "
                        "finds whole. Whether the damage changed what a row holds, it cannot tell",
                        file_.string(), verdict));
    }

    std::vector<Value> RunAlone(const Statement& statement, const std::string& now) {
        const std::lock_guard lock(mutex_);
        std::vector<Value> rows = RunStatement(statement, now);
        const std::vector<BoundSql> upkeep = upkeep_.After(statement, now);
        for (const BoundSql& work : upkeep) RunLogged([&] { RunInBatches(work); });
        if (!upkeep.empty()) boards_.clear();  // Their comments may have gone by age.
        if (statement.kind == Statement::Kind::AddComment) KeepBoard(statement);
        if (!statement.Reads()) RunLogged([&] { KeepWithinBound(); });
        return rows;
    }

    void RunInBatches(const BoundSql& work) {
        std::smatch parts;
        if (!std::regex_match(work.sql, parts, kUpkeepForm)) throw std::logic_error(work.sql + " is no upkeep");
        const BoundSql batch = {
            fmt::format(fmt::runtime(kUpkeepBatch), parts[1].str(), parts[2].str(), parts[3].str(), kRowsDeletedAtOnce),
            work.values};
        do RowsOf(*writer_, batch);
        while (writer_->Changes() == kRowsDeletedAtOnce);
    }

    /// Folds the log into the file once it holds its share, as SQLite's own automatic checkpoint does. A log past
    /// its share by more than a write is cut back there and then: left to the next write, it would stay as large
    /// until someone writes again.
    void AfterCommit(int frames) {
        if (frames < logFrames_) return;
        if (frames <= logFrames_ + kOneWrite / pageSize_) return writer_->FoldLog(false);
        // Without waiting: where someone still reads the log, this folds in what it can and leaves the rest to later.
        writer_->SetBusyMilliseconds(0);
        writer_->FoldLog(true);
        writer_->SetBusyMilliseconds(kBusyTimeoutMs);
    }

    int64_t PragmaOf(const char* name) {
        return RowsOf(*writer_, {fmt::format("PRAGMA {}", name)}).at(0)[name].AsLong();
    }

    /// The file grows only when none of its pages is free, so a file whose pages in use stay within the room stays
    /// within it too, but for one write. What the deletions free is used again, and stays in the file.
    void KeepWithinBound() {
        // Nothing more to look at while the file itself fits, as it mostly does.
        if (PragmaOf("page_count") * pageSize_ <= room_) return;
        if ((PragmaOf("page_count") - PragmaOf("freelist_count")) * pageSize_ <= room_) return;
        const auto run = [this](const BoundSql& sql) { return RowsOf(*writer_, sql); };
        while ((PragmaOf("page_count") - PragmaOf("freelist_count")) * pageSize_ > room_ - room_ / kFreedShare) {
            if (!StoreRules::DeleteOldest(run, kRowsDeletedAtOnce, kOldestRows)) break;
        }
        boards_.clear();
    }

    std::vector<Value> RunStatement(const Statement& statement, const std::string& now) {
        if (const auto update = kUpdates.find(statement.kind); update != kUpdates.end()) {
            RowsOf(*writer_, BoundSql::From(update->second, statement.values, now));
            if (writer_->Changes() > 0) return {};
        }
        // A level that has damage already has been reached, so only a new row is looked at.
        if (statement.kind == Statement::Kind::AddDamage) {
            StoreRules::CheckLevel(
                statement, RowsOf(*writer_, BoundSql::From(StoreRules::kHighestLevelQuery, statement.values, now)));
        }
        const std::string_view pattern =
            statement.kind == Statement::Kind::AddComment ? kStampedComment : statement.Pattern();
        return RowsOf(*writer_,
                      BoundSql::From(pattern.substr(0, pattern.find(" ON DUPLICATE KEY")), statement.values, now));
    }

    /// Deletes only when the board may hold more than it keeps. A board is counted at its first comment, and again
    /// once another program has written to the file or comments may have gone by age.
    void KeepBoard(const Statement& comment) {
        RunLogged([&] {
            const int64_t version = RowsOf(*writer_, {"PRAGMA data_version"}).at(0)["data_version"].AsLong();
            if (version != dataVersion_) boards_.clear();
            dataVersion_ = version;
            // Uncounted until the end, should anything fail.
            const std::pair board(comment.values[0].AsLong(), comment.values[1].AsLong());
            const auto known = boards_.extract(board);
            int64_t count = known
                                ? known.mapped() + 1
                                : RowsOf(*writer_, BoundSql::From(kBoardCount, comment.values, "")).at(0)["n"].AsLong();
            if (count > StoreRules::kCommentsPerBoard) {
                RowsOf(*writer_, StoreRules::KeepBoard(comment));
                // Where nothing went, it held fewer than were counted, and how many is not known.
                if (writer_->Changes() == 0) return;
                count = StoreRules::kCommentsPerBoard;
            }
            boards_.emplace(board, count);
        });
    }

    /// A connection that fails is closed and not used again.
    std::vector<Value> Read(const Statement& statement, const std::string& now) {
        std::unique_ptr<SqliteConnection> reader;
        {
            const std::lock_guard lock(readersMutex_);
            if (!idleReaders_.empty()) {
                reader = std::move(idleReaders_.back());
                idleReaders_.pop_back();
            }
        }
        if (!reader) reader = Connect(file_, true);
        std::vector<Value> rows = RowsOf(*reader, BoundSql::From(statement.Pattern(), statement.values, now));
        const std::lock_guard lock(readersMutex_);
        idleReaders_.push_back(std::move(reader));
        return rows;
    }

    /// Outside the lock, so that nobody else waits for the disk, and writers who come together share one wait.
    void FlushLog() const {
        const int log = open(logFile_.c_str(), O_WRONLY | O_CLOEXEC);
        const bool flushed = log >= 0 && fdatasync(log) == 0;
        if (log >= 0) close(log);
        if (!flushed) throw std::runtime_error(logFile_.string() + " could not be flushed to the disk");
    }

    Path file_, logFile_;
    int64_t pageSize_ = 0, room_ = 0;
    /// The log's share of the bound, in pages.
    int64_t logFrames_ = 0;
    std::mutex mutex_;
    std::unique_ptr<SqliteConnection> writer_;
    StoreRules::Upkeep upkeep_;
    /// The comments of each board, by type and inner id, as the writer counted them; an estimate from above.
    std::map<std::pair<int64_t, int64_t>, int64_t> boards_;
    /// PRAGMA data_version when they were counted, which changes when another connection writes.
    int64_t dataVersion_ = -1;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const Path& file, int64_t bytes) {
    return std::make_unique<SqliteStore>(file, bytes);
}

}  // namespace gf
