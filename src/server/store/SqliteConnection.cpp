#include "server/store/SqliteConnection.h"

#include <fmt/format.h>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include "server/store/SqliteRefusal.h"

namespace gf {
namespace {

constexpr int kBusyTimeoutMilliseconds = 100;

/// The disk's refusals apart from the rest, since they leave the file as good as it was.
[[noreturn]] void Fail(sqlite3* database, int result, const std::string& what) {
    if (const auto refused = SqliteRefusalOf(database, result)) {
        const char* file = database ? sqlite3_db_filename(database, "main") : nullptr;
        throw DiskError(*refused, file ? Path(file) : Path(), what);
    }
    throw SqliteException(what);
}

class Statement {
public:
    Statement(sqlite3* database, std::string_view query, const SqlArguments& arguments) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, query.data(), static_cast<int>(query.size()), &prepared, nullptr));
        handle_.reset(prepared);
        texts_.reserve(arguments.size());
        int position = 0;
        for (const Value& argument : arguments) Check(Bind(++position, argument));
    }

    /// False when there is no further row.
    bool Step() {
        const int result = sqlite3_step(handle_.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
        return result == SQLITE_ROW;
    }

    int ColumnCount() const { return sqlite3_column_count(handle_.get()); }
    std::string_view ColumnName(int column) const { return sqlite3_column_name(handle_.get(), column); }
    bool IsNull(int column) const { return sqlite3_column_type(handle_.get(), column) == SQLITE_NULL; }

    Value Read(int column, Value::Kind as) const {
        switch (as) {
            case Value::Kind::Bool: return sqlite3_column_int64(handle_.get(), column) == 1;
            case Value::Kind::Integer: return static_cast<int64_t>(sqlite3_column_int64(handle_.get(), column));
            case Value::Kind::Real: return sqlite3_column_double(handle_.get(), column);
            case Value::Kind::Text: {
                const unsigned char* text = sqlite3_column_text(handle_.get(), column);
                return std::string(text, text + sqlite3_column_bytes(handle_.get(), column));
            }
            default: throw SqliteException(fmt::format("Don't know how to read {}", ColumnName(column)));
        }
    }

private:
    int Bind(int position, const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Null: return sqlite3_bind_null(handle_.get(), position);
            case Value::Kind::Bool:
            case Value::Kind::Integer: return sqlite3_bind_int64(handle_.get(), position, value.AsLong());
            case Value::Kind::Real: return sqlite3_bind_double(handle_.get(), position, value.AsDouble());
            default: {
                const std::string& text = texts_.emplace_back(value.AsText());
                return sqlite3_bind_text(handle_.get(), position, text.data(), static_cast<int>(text.size()), nullptr);
            }
        }
    }

    void Check(int result) const {
        if (result != SQLITE_OK) Fail(database_, result, sqlite3_errmsg(database_));
    }

    sqlite3* database_;
    std::vector<std::string> texts_;  // Bound by address, so never reallocated.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_{nullptr, sqlite3_finalize};
};

struct MappedColumn {
    int column;
    size_t field;
    Value::Kind kind;
};

std::vector<MappedColumn> MapColumns(const Statement& statement, const FieldList& fields) {
    std::vector<MappedColumn> mapping;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        for (size_t field = 0; field < fields.size(); ++field) {
            if (fields[field].name() != statement.ColumnName(column)) continue;
            mapping.push_back({column, field, fields[field].Get().kind()});
        }
    }
    return mapping;
}

}  // namespace

SqliteConnection::SqliteConnection(const Path& file, std::string_view passPhrase) : handle_(nullptr, sqlite3_close_v2) {
    if (file.empty()) throw std::invalid_argument("Must be specified");
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle_.reset(opened);
    if (result == SQLITE_OK && !passPhrase.empty()) {
        result = sqlite3_key(opened, passPhrase.data(), static_cast<int>(passPhrase.size()));
    }
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    // A wrong key or a damaged file shows only at the first read.
    if (result == SQLITE_OK) result = sqlite3_exec(opened, "select count(*) from sqlite_master", {}, {}, {});
    if (result != SQLITE_OK) {
        Fail(opened, result,
             fmt::format("Could not open database file: {0} ({1})", file.string(), sqlite3_errstr(result)));
    }
}

int SqliteConnection::Execute(std::string_view query, const SqlArguments& arguments) {
    Statement(handle_.get(), query, arguments).Step();
    return sqlite3_changes(handle_.get());
}

int SqliteConnection::LastInsertId() const { return Saturate(sqlite3_last_insert_rowid(handle_.get())); }

bool SqliteConnection::IsInTransaction() const { return sqlite3_get_autocommit(handle_.get()) == 0; }

bool SqliteConnection::IsWhole() const {
    bool whole = false;
    const auto readRow = [](void* verdict, int columns, char** values, char**) {
        *static_cast<bool*>(verdict) = columns == 1 && values[0] && std::string_view(values[0]) == "ok";
        return 0;
    };
    const int result = sqlite3_exec(handle_.get(), "pragma quick_check", readRow, &whole, nullptr);
    if (result != SQLITE_OK && SqliteRefusalOf(handle_.get(), result))
        Fail(handle_.get(), result, sqlite3_errstr(result));
    return result == SQLITE_OK && whole;
}

void SqliteConnection::ReadRows(std::string_view query, const SqlArguments& arguments,
                                const std::function<FieldList()>& addRecord) {
    Statement statement(handle_.get(), query, arguments);
    std::optional<std::vector<MappedColumn>> mapping;
    while (statement.Step()) {
        const FieldList fields = addRecord();
        if (!mapping) mapping = MapColumns(statement, fields);
        for (const auto& [column, field, kind] : *mapping) {
            if (!statement.IsNull(column)) fields[field].Set(statement.Read(column, kind));
        }
    }
}

}  // namespace gf
