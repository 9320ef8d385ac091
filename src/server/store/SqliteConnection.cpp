/*
 * Opens an SQLite file, runs statements on it and turns failed calls into exceptions. Results come
 * out along two paths: one prepares a statement for a single run and copies rows into the caller's
 * records, the other keeps prepared statements by their text and gives rows as maps. Failures pass
 * through Check to Fail, which sorts them into disk refusals, damage and the rest by SQLite's
 * result code and the errno kept on the connection. Keying, the busy timeout and the replacement
 * SUM are set up while opening, in that order, before the first read of the file.
 */
#include "server/store/SqliteConnection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Must stand before the include: the header declares sqlite3_key only where this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace gf {
namespace {

/// The errno of the disk's refusal behind `result`, a failed call on `database`, if that is what it was: a full disk, a
/// read-only folder or a failing disk, rather than a file that SQLite cannot make sense of.
std::optional<int> SqliteRefusalOf(sqlite3* database, int result) {
    const int told = database ? sqlite3_system_errno(database) : 0;
    // The errno that the system gave wins where it counts as a refusal. Otherwise the result code
    // alone decides, by the fallback that its case names.
    const auto either = [&](int otherwise) { return DiskRefusalOf(told) ? told : otherwise; };
    // The low byte is the primary code, and the bits above it only refine it: a failed read, 266,
    // is 10 + 256 and so lands at SQLITE_IOERR, 10.
    switch (result & 0xff) {
        case SQLITE_FULL: return either(ENOSPC);
        case SQLITE_IOERR: return either(EIO);
        case SQLITE_READONLY: return either(EROFS);
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            // Also what a folder in the file's place gives, which is damage.
            if (DiskRefusalOf(told)) return told;
            // No errno is assumed here, unlike in the cases above, since these codes alone do not
            // show that the disk refused.
            return std::nullopt;
        default: return std::nullopt;
    }
}

/// Whether `result` says that the file is not a database, or a damaged one.
bool IsSqliteDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// SUM, which stops at the limits of 64 bits where SQLite's own fails with an overflow.
struct SaturatingSum {
    // Wide enough that the running total need not be clamped until the end. The largest 64-bit
    // value, plus 1, minus 1, thus gives that value again, where clamping at each row would end 1
    // below it.
    __int128 total = 0;
    // Tells a sum of no values, which is NULL as in SQL, from a sum that comes to 0.
    bool any = false;

    static void Step(sqlite3_context* context, int, sqlite3_value** value) {
        // SQLite hands out one zeroed block for each group and the same block at each later row,
        // so the first Load reads a total of 0 and no value seen.
        void* kept = sqlite3_aggregate_context(context, sizeof(SaturatingSum));
        if (!kept || sqlite3_value_type(*value) == SQLITE_NULL) return;
        SaturatingSum sum = Load(kept);
        sum.total += sqlite3_value_int64(*value);
        sum.any = true;
        std::memcpy(kept, &sum, sizeof sum);
    }

    static void Final(sqlite3_context* context) {
        // Size 0 asks for the block without making one: null means that no row reached Step, and
        // the group then sums to NULL.
        const void* kept = sqlite3_aggregate_context(context, 0);
        const SaturatingSum sum = kept ? Load(kept) : SaturatingSum();
        if (!sum.any) return sqlite3_result_null(context);
        sqlite3_result_int64(context, static_cast<int64_t>(std::clamp<__int128>(sum.total, INT64_MIN, INT64_MAX)));
    }

    /// SQLite aligns what it keeps for 8 bytes, and the total wants 16.
    static SaturatingSum Load(const void* kept) {
        SaturatingSum sum;
        std::memcpy(&sum, kept, sizeof sum);
        return sum;
    }
};

// Pairs a result column with a record's field, so that names are compared once for a query rather
// than at each row.
struct MappedColumn {
    int column;
    size_t field;
    Value::Kind kind;
};

}  // namespace

/// One statement, prepared for one run.
class SqliteStatement {
public:
    // Compiles the first statement of the text and binds the arguments. Should a Bind fail,
    // `handle_` already owns the statement and finalizes it as the exception leaves.
    SqliteStatement(const SqliteConnection& connection, std::string_view query, const SqlArguments& arguments)
        : connection_(connection) {
        sqlite3_stmt* prepared = nullptr;
        connection.Check(sqlite3_prepare_v2(connection.handle_.get(), query.data(), static_cast<int>(query.size()),
                                            &prepared, nullptr));
        handle_.reset(prepared);
        // One text for each argument at most, so this room is enough. A short string keeps its
        // characters inside the object, and moving it would leave SQLite with a stale address.
        texts_.reserve(arguments.size());
        // SQLite counts placeholders from 1, hence the increment before use.
        int position = 0;
        for (const Value& argument : arguments) connection.Check(Bind(++position, argument));
    }

    /// False when there is no further row.
    bool Step() {
        const int result = sqlite3_step(handle_.get());
        // Check takes anything but SQLITE_OK for a failure, so the two codes of a step that went
        // well are kept from it.
        if (result != SQLITE_ROW && result != SQLITE_DONE) connection_.Check(result);
        return result == SQLITE_ROW;
    }

    int ColumnCount() const { return sqlite3_column_count(handle_.get()); }
    std::string_view ColumnName(int column) const { return sqlite3_column_name(handle_.get(), column); }
    bool IsNull(int column) const { return sqlite3_column_type(handle_.get(), column) == SQLITE_NULL; }

    // The caller rules out NULL first with IsNull: a NULL text has no characters to point at. For
    // a Bool only 1 is true, so a stored 2 reads as false.
    Value Read(int column, Value::Kind as) const {
        switch (as) {
            case Value::Kind::Bool: return sqlite3_column_int64(handle_.get(), column) == 1;
            case Value::Kind::Integer: return static_cast<int64_t>(sqlite3_column_int64(handle_.get(), column));
            case Value::Kind::Real: return sqlite3_column_double(handle_.get(), column);
            case Value::Kind::Text: {
                const unsigned char* text = sqlite3_column_text(handle_.get(), column);
                // The length is asked after the text, since fetching the text may convert the
                // value and change its size. Taking the length from SQLite also keeps zero bytes
                // inside the text.
                return std::string(text, text + sqlite3_column_bytes(handle_.get(), column));
            }
            default: throw SqliteException(fmt::format("Don't know how to read {}", ColumnName(column)));
        }
    }

    // A column without a field of its name is left out. Where two columns share a name, both are
    // mapped, and the later one overwrites the earlier in each row.
    std::vector<MappedColumn> MapColumns(const FieldList& fields) const {
        std::vector<MappedColumn> mapping;
        for (int column = 0; column < ColumnCount(); ++column) {
            for (size_t field = 0; field < fields.size(); ++field) {
                if (fields[field].name() != ColumnName(column)) continue;
                mapping.push_back({column, field, fields[field].Get().kind()});
            }
        }
        return mapping;
    }

private:
    int Bind(int position, const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Null: return sqlite3_bind_null(handle_.get(), position);
            case Value::Kind::Bool:
            case Value::Kind::Integer: return sqlite3_bind_int64(handle_.get(), position, value.AsLong());
            case Value::Kind::Real: return sqlite3_bind_double(handle_.get(), position, value.AsDouble());
            default: {
                // Copied into the statement, because the null destructor passed below tells SQLite
                // to use these bytes where they lie, without a copy of its own.
                const std::string& text = texts_.emplace_back(value.AsText());
                return sqlite3_bind_text(handle_.get(), position, text.data(), static_cast<int>(text.size()), nullptr);
            }
        }
    }

    const SqliteConnection& connection_;
    std::vector<std::string> texts_;  // Bound by address, so never reallocated.
    // Declared after `texts_` and so destroyed before it: the statement is finalized while the
    // texts bound to it still exist.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_{nullptr, sqlite3_finalize};
};

SqliteConnection::SqliteConnection(const Path& file, std::string_view passPhrase)
    : SqliteConnection(file, Options{.passPhrase = passPhrase}) {}

SqliteConnection::SqliteConnection(const Path& file, const Options& options)
    : file_(file), damageIsDamagedFile_(options.damageIsDamagedFile), handle_(nullptr, sqlite3_close_v2) {
    // SQLite would take an empty name for a temporary database and delete it on closing.
    if (file.empty()) throw std::invalid_argument("Must be specified");
    // Counting what SQLite holds takes a lock that every allocation on every connection shares, and readers that run
    // together queue for it. Nobody reads the count. It can be switched off only before the first connection.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(uncounted);
    const int flags = (options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      (options.oneThread ? SQLITE_OPEN_NOMUTEX : 0);
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Owned before the result is looked at: a failed open usually still gives a handle, which must
    // be closed and which Fail asks for the errno.
    handle_.reset(opened);
    if (result == SQLITE_OK && !options.passPhrase.empty()) {
        // The key has to be set before anything reads the file. From here on each step runs only
        // if those before it succeeded, so `result` keeps the first failure.
        result = sqlite3_key(opened, options.passPhrase.data(), static_cast<int>(options.passPhrase.size()));
    }
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(opened, options.busyMilliseconds);
    if (result == SQLITE_OK && options.saturatingSum) {
        // Takes the place of the built-in SUM of one argument, on this connection only.
        result = sqlite3_create_function(opened, "sum", 1, SQLITE_UTF8, nullptr, nullptr, SaturatingSum::Step,
                                         SaturatingSum::Final);
    }
    if (result == SQLITE_OK && options.readsAtOnce) {
        // The count itself is dropped. Asking for it makes SQLite read the schema, and so the
        // start of the file.
        result = sqlite3_exec(opened, "select count(*) from sqlite_master", {}, {}, {});
    }
    if (result == SQLITE_OK) return;
    if (damageIsDamagedFile_) Check(result);
    Fail(result, fmt::format("Could not open database file: {0} ({1})", file.string(), sqlite3_errstr(result)));
}

// Members go in reverse order of declaration, so the statements in `prepared_` are finalized
// before `handle_` closes the connection they belong to.
SqliteConnection::~SqliteConnection() = default;

void SqliteConnection::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

/// The disk's refusals apart from the rest, since they leave the file as good as it was.
void SqliteConnection::Fail(int result, const std::string& what) const {
    sqlite3* database = handle_.get();
    // Asked before damage, so that an owner who sets damaged files aside does not lose a good one
    // to a full disk.
    if (const auto refused = SqliteRefusalOf(database, result)) {
        const char* file = database && !damageIsDamagedFile_ ? sqlite3_db_filename(database, "main") : nullptr;
        throw DiskError(*refused, file ? Path(file) : damageIsDamagedFile_ ? file_ : Path(), what);
    }
    if (damageIsDamagedFile_ && IsSqliteDamage(result)) throw DamagedFile(file_, what);
    throw SqliteException(what);
}

void SqliteConnection::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The connection describes its latest failed call, so a result must be checked before another
    // call is made on it. Without a handle only the code's general text is left.
    const std::string told = handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(result);
    Fail(result, damageIsDamagedFile_ ? file_.string() + ": " + told : told);
}

// Steps once, so a query would stop at its first row. The temporary statement is finalized before
// the changes are counted. CREATE TABLE and its like do not set that count, which then still tells
// of an earlier statement.
int SqliteConnection::Execute(std::string_view query, const SqlArguments& arguments) {
    SqliteStatement(*this, query, arguments).Step();
    return sqlite3_changes(handle_.get());
}

// Copied for the terminating zero that SQLite needs. The run stops at the first failure, and what
// was committed before it stays.
void SqliteConnection::ExecuteAll(std::string_view statements) {
    Check(sqlite3_exec(handle_.get(), std::string(statements).c_str(), nullptr, nullptr, nullptr));
}

std::vector<Value> SqliteConnection::Rows(const std::string& query, const SqlArguments& arguments) {
    sqlite3_stmt* statement = Prepared(query);
    // Resets the kept statement on an exception too. Left in mid-run, it would hold its read
    // transaction open and refuse the next call's bindings. A reset does not clear bindings, so a
    // call with fewer arguments would run with old values in the places left over.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtTheEnd(statement, sqlite3_reset);
    int place = 1;
    for (const Value& value : arguments) {
        const std::string text = value.AsText();
        const int size = static_cast<int>(text.size());
        // `text` ends with this turn of the loop, so SQLite is told to make its own copy.
        Check(value.IsText() ? sqlite3_bind_text(statement, place, text.data(), size, SQLITE_TRANSIENT)
                             : sqlite3_bind_int64(statement, place, value.AsLong()));
        ++place;
    }
    std::vector<Value> rows;
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Value& row = rows.emplace_back(Value::Map());
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // The cell starts as null and stays so for a NULL, for which SQLite gives no text. A
            // real such as 2.5 arrives as the text "2.5".
            Value& cell = row.Set(sqlite3_column_name(statement, i), {});
            if (sqlite3_column_type(statement, i) == SQLITE_INTEGER) {
                cell = static_cast<int64_t>(sqlite3_column_int64(statement, i));
            } else if (const unsigned char* text = sqlite3_column_text(statement, i)) {
                cell = std::string(text, text + sqlite3_column_bytes(statement, i));
            }
        }
    }
    if (step != SQLITE_DONE) Check(step);
    return rows;
}

// The map keeps ownership, and its entries stay until the connection goes, so values belong in the
// arguments: written into the text, each would add a statement. A failed preparation leaves an
// empty entry, which the next call tries to fill again.
sqlite3_stmt* SqliteConnection::Prepared(const std::string& query) {
    auto& statement = prepared_[query];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), query.c_str(), -1, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

int SqliteConnection::LastInsertId() const { return Saturate(sqlite3_last_insert_rowid(handle_.get())); }

int SqliteConnection::Changes() const { return sqlite3_changes(handle_.get()); }

// SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, also when it
// rolls back by itself after an error.
bool SqliteConnection::IsInTransaction() const { return sqlite3_get_autocommit(handle_.get()) == 0; }

bool SqliteConnection::IsWhole() const {
    bool whole = false;
    const auto readRow = [](void* verdict, int columns, char** values, char**) {
        *static_cast<bool*>(verdict) = columns == 1 && values[0] && std::string_view(values[0]) == "ok";
        return 0;
    };
    const int result = sqlite3_exec(handle_.get(), "pragma quick_check", readRow, &whole, nullptr);
    // Only a disk's refusal throws, as it says nothing about the file. Any other failure of the
    // check counts as not whole.
    if (result != SQLITE_OK && SqliteRefusalOf(handle_.get(), result)) Fail(result, sqlite3_errstr(result));
    return result == SQLITE_OK && whole;
}

std::string SqliteConnection::Verdict() {
    std::string verdict;
    const auto readRow = [](void* kept, int columns, char** values, char**) {
        // A damaged file may give many rows; the first that is not empty is kept and the rest are
        // passed over.
        if (columns == 1 && values[0] && static_cast<std::string*>(kept)->empty())
            *static_cast<std::string*>(kept) = values[0];
        return 0;
    };
    Check(sqlite3_exec(handle_.get(), "PRAGMA integrity_check", readRow, &verdict, nullptr));
    return verdict;
}

std::string SqliteConnection::FileName() const { return sqlite3_db_filename(handle_.get(), "main"); }

void SqliteConnection::SetBusyMilliseconds(int milliseconds) { sqlite3_busy_timeout(handle_.get(), milliseconds); }

void SqliteConnection::ReleaseMemory() { sqlite3_db_release_memory(handle_.get()); }

void SqliteConnection::AfterEachCommit(std::function<void(int pages)> hook) {
    // Stored before the hook is registered, so that OnCommit finds it in place. It must hold a
    // function, since OnCommit calls it without asking.
    afterCommit_ = std::move(hook);
    sqlite3_wal_hook(handle_.get(), OnCommit, this);
}

int SqliteConnection::OnCommit(void* connection, sqlite3*, const char*, int pages) {
    static_cast<SqliteConnection*>(connection)->afterCommit_(pages);
    // The commit is already done here, yet any other code would be reported as a failure of the
    // statement that committed.
    return SQLITE_OK;
}

// The outcome is not reported: what a reader holds back stays in the log for a later call.
// Truncating waits for readers as long as the busy timeout allows.
void SqliteConnection::FoldLog(bool truncate) {
    sqlite3_wal_checkpoint_v2(handle_.get(), "main", truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
                              nullptr, nullptr);
}

void SqliteConnection::ReadRows(std::string_view query, const SqlArguments& arguments,
                                const std::function<FieldList()>& addRecord) {
    SqliteStatement statement(*this, query, arguments);
    std::optional<std::vector<MappedColumn>> mapping;
    while (statement.Step()) {
        const FieldList fields = addRecord();
        // Made at the first row, when there is a record to take names and kinds from, and used for
        // the rest. It relies on `addRecord` giving the same fields in the same order each time.
        if (!mapping) mapping = statement.MapColumns(fields);
        for (const auto& [column, field, kind] : *mapping) {
            // A NULL leaves the field with the value that the new record gave it.
            if (!statement.IsNull(column)) fields[field].Set(statement.Read(column, kind));
        }
    }
}

}  // namespace gf
