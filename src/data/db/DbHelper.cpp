/*
 * Links the living repositories into one chain through their own members, and builds and runs the
 * writes they share. Each joins in its constructor and leaves in its destructor, so dropping
 * caches or deleting instances reaches whichever exist at that moment. A row's values are bound as
 * arguments, while table and column names become part of the statement's text.
 */
#include "data/db/DbHelper.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "data/db/DbInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

// A chain and not a container, which might be destroyed at exit before the repositories are.
Repository* newest = nullptr;

}  // namespace

// With A made first and then B, newest is B, B's older_ is A and A's is null.
Repository::Repository(void (*deleteInstance)())
    : deleteInstance_(deleteInstance), older_(std::exchange(newest, this)) {}

// Walks the links rather than the repositories, so the newest is unlinked in the same way as one
// in the middle. The loop has no null check and relies on this repository being in the chain.
Repository::~Repository() {
    Repository** link = &newest;
    while (*link != this) link = &(*link)->older_;
    *link = older_;
}

SqliteDatabase& Repository::Database(DB_LIST db) { return DbInstance::GetDatabase(db); }

bool Repository::Execute(DB_LIST db, std::string_view statement, const SqlArguments& arguments) {
    return RunLogged([&] { Database(db).ExecuteNonQuery(statement, arguments); });
}

// A record with id and name, where id is ignored, gives REPLACE INTO table ('name') VALUES (?).
// Both lists are filled in the same pass, which keeps each value under its column.
bool Repository::ReplaceRow(DB_LIST db, std::string_view table, const Value& row, const ColumnNames& ignored) {
    std::vector<std::string> columns;
    SqlArguments values;
    for (const auto& [name, value] : row.entries()) {
        if (std::ranges::find(ignored, name) != ignored.end()) continue;
        columns.push_back(fmt::format("'{}'", name));
        values.push_back(value);
    }
    const std::string statement = fmt::format("REPLACE INTO {} ({}) VALUES ({})", table, Join(columns, ","),
                                              Join(std::vector<std::string>(values.size(), "?"), ","));
    LogInfo(statement);
    try {
        Database(db).ExecuteNonQuery(statement, values);
        return DEF_SUCCESS;
    } catch (const std::exception& failure) {
        LogError(fmt::format("INSERT ERROR {}", failure.what()));
        return DEF_FAILURE;
    }
}

// Ids 3 and 5 give in(3,5); an empty list gives in(), which SQLite accepts and which matches no
// row.
bool Repository::DeleteRows(DB_LIST db, std::string_view table, const std::vector<int>& ids) {
    return Execute(db, fmt::format("delete from {0} where id in({1})", table, fmt::join(ids, ",")));
}

std::optional<DateTime> Repository::ConvertStringToDate(std::string_view inputD) {
    if (inputD.empty() || inputD == "error" || EqualsIgnoringCase(inputD, "null")) return std::nullopt;
    if (const auto date = DateTime::ParseExact(inputD, Define::dateFormat)) return date;
    LogError(fmt::format("ConvertStringToDate e = '{}' is not a date", inputD));
    return DateTime();
}

void Repository::DropAllCaches() {
    for (Repository* repository = newest; repository; repository = repository->older_) repository->DropCaches();
}

void Repository::DeleteAll() {
    // A dropped singleton lives until the end of the frame, so the chain holds still.
    for (Repository* repository = newest; repository; repository = repository->older_) repository->deleteInstance_();
}

}  // namespace gf
