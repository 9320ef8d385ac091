#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gf {

struct SqliteException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a statement's "?" placeholders stand for, in order.
using SqlArguments = std::vector<Value>;

/// One open database file, and the mapping of result rows to records: the one way to SQLite, for the game's databases
/// and the server's store alike. Every failure throws SqliteException, save the disk's refusals to write or read, which
/// throw DiskError.
class SqliteConnection {
public:
    struct Options {
        /// Empty opens a plain file.
        std::string_view passPhrase;
        /// Otherwise a missing file is made.
        bool readOnly = false;
        /// For one thread at a time, so that SQLite takes no lock of its own around each call.
        bool oneThread = false;
        int busyMilliseconds = 100;
        /// A wrong key or a damaged file shows only at the first read, which is then made at once.
        bool readsAtOnce = true;
        /// Damage throws DamagedFile, and every failure names the file, for an owner that sets a damaged file aside.
        bool damageIsDamagedFile = false;
        /// SUM stops at the limits of 64 bits, where SQLite's own fails with an overflow.
        bool saturatingSum = false;
    };

    /// Creates a missing file. An empty pass phrase opens a plain one.
    explicit SqliteConnection(const Path& file, std::string_view passPhrase = "");
    SqliteConnection(const Path& file, const Options& options);
    ~SqliteConnection();

    /// Runs one statement and gives the number of rows that it changed.
    int Execute(std::string_view query, const SqlArguments& arguments = {});
    /// Runs each statement of the text in turn.
    void ExecuteAll(std::string_view statements);

    /// A new record for each result row, with every column stored in the field of exactly its name.
    template <Record T>
    std::vector<std::shared_ptr<T>> Query(std::string_view query, const SqlArguments& arguments = {}) {
        std::vector<std::shared_ptr<T>> rows;
        ReadRows(query, arguments, [&] { return FieldsOf(*rows.emplace_back(std::make_shared<T>())); });
        return rows;
    }

    /// Each result row as a map by column name: an integer as an integer, a null as a null and anything else as its
    /// text. A text argument is bound as text, and any other as an integer. The statement is prepared once, and kept
    /// for the next call with the same text.
    std::vector<Value> Rows(const std::string& query, const SqlArguments& arguments = {});

    int LastInsertId() const;
    /// Rows that the last statement changed.
    int Changes() const;
    bool IsInTransaction() const;
    /// Reads every page, which a damaged file shows only where it is damaged. Throws DiskError where the disk refuses.
    bool IsWhole() const;
    /// The first line of the full check's report: "ok" for a whole file. Unlike IsWhole, it also compares each index
    /// with its table, so an index that misleads every later query shows now.
    std::string Verdict();

    /// As SQLite names it; empty for a database in memory.
    std::string FileName() const;
    void SetBusyMilliseconds(int milliseconds);
    /// Gives back the memory that holds copies of pages, which are read again from the disk.
    void ReleaseMemory();

    /// In the log's mode: called after each commit with the pages that the log holds, in place of SQLite's own
    /// folding of the log into the file. The connection must then stay where it is.
    void AfterEachCommit(std::function<void(int pages)> hook);
    /// Folds the log into the file, as far as it can without waiting for readers; or wholly, cutting the log to
    /// nothing, when `truncate`.
    void FoldLog(bool truncate);

private:
    friend class SqliteStatement;

    void ReadRows(std::string_view query, const SqlArguments& arguments, const std::function<FieldList()>& addRecord);
    [[noreturn]] void Fail(int result, const std::string& what) const;
    void Check(int result) const;
    sqlite3_stmt* Prepared(const std::string& query);
    static int OnCommit(void* connection, sqlite3* database, const char* name, int pages);

    Path file_;
    bool damageIsDamagedFile_ = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::function<void(int)> afterCommit_;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> prepared_;
};

}  // namespace gf
