#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Files.h"

struct sqlite3;

namespace gf {

struct SqliteException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a statement's "?" placeholders stand for, in order.
using SqlArguments = std::vector<Value>;

/// One open database file, and the mapping of result rows to records: the one way to SQLite, for the game's databases
/// and the server's store alike. Every failure throws SqliteException, save the
/// disk's refusals to write or read, which throw DiskError.
class SqliteConnection {
public:
    /// Creates a missing file. An empty pass phrase opens a plain one.
    explicit SqliteConnection(const Path& file, std::string_view passPhrase = "");

    /// Runs one statement and gives the number of rows that it changed.
    int Execute(std::string_view query, const SqlArguments& arguments = {});

    /// A new record for each result row, with every column stored in the field of exactly its name.
    template <Record T>
    std::vector<std::shared_ptr<T>> Query(std::string_view query, const SqlArguments& arguments = {}) {
        std::vector<std::shared_ptr<T>> rows;
        ReadRows(query, arguments, [&] { return FieldsOf(*rows.emplace_back(std::make_shared<T>())); });
        return rows;
    }

    int LastInsertId() const;
    bool IsInTransaction() const;
    /// Reads every page, which a damaged file shows only where it is damaged. Throws DiskError where the disk refuses.
    bool IsWhole() const;

private:
    void ReadRows(std::string_view query, const SqlArguments& arguments, const std::function<FieldList()>& addRecord);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace gf
