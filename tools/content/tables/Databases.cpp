/*
 * Fills the game's SQLite databases from CSV files. MakeDatabases first reports files that belong
 * to no table, then handles one database at a time: ReadTable checks and converts the rows, Recipe
 * turns them into a cache key, and DatabaseBytes writes them to a scratch file whose bytes are
 * taken. Databases that are rebuilt are also encrypted. Column names, kinds and SQL all come from
 * the TableSchema list.
 */
#include "content/tables/Databases.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/Keys.h"
#include "content/tables/TableSchema.h"
#include "data/db/DbInstance.h"
#include "data/db/SqliteHelper.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

// The schema is only referred to. It lives in the static list of AllTables, which outlasts this.
struct FilledTable {
    const TableSchema& schema;
    std::vector<SqlArguments> rows;
};

/// False when the line of column names is wrong. The rows alone would hide a column whose cells are all empty.
bool CheckColumns(Build& build, const TableSchema& table) {
    int lineNumber = 0;
    for (const std::string& line : Split(ReadFile(build.contentFolder() / table.Source()).value_or(""), '\n')) {
        ++lineNumber;
        // The first line that is neither blank nor a remark holds the column names; the loop ends
        // after it. A file without such a line passes.
        if (Trim(line).empty() || line.starts_with('#')) continue;
        std::set<std::string> seen;
        for (const std::string& column : Split(Trim(line), ',')) {
            const bool isKnown = table.blankRow.Find(column) != nullptr;
            if (isKnown && seen.insert(column).second) continue;
            build.Error(table.Source(), lineNumber,
                        isKnown ? fmt::format("the column '{}' is named twice", column)
                                : fmt::format("{} has no column '{}'", table.name, column));
            return false;
        }
        break;
    }
    return true;
}

FilledTable ReadTable(Build& build, const TableSchema& table) {
    FilledTable filled{table};
    if (!CheckColumns(build, table)) return filled;
    std::set<int> keys;
    int position = 0;
    for (const Value& cells : build.Table(table.Source())) {
        build.Attempt([&] {
            // The position goes up before the row is read, so a row that fails still uses its
            // number and later rows keep theirs.
            const Value row = table.ReadRow(cells, ++position);
            const int key = row[table.KeyColumn()].AsInt();
            // Compared after ReadRow, so keys that were filled in from the position are checked as
            // well as written ones.
            if (!keys.insert(key).second) cells.Fail(fmt::format("{} {} is used twice", table.KeyColumn(), key));
            filled.rows.push_back(TableSchema::ValuesOf(row));
        });
    }
    return filled;
}

// Must hold all that shapes the finished file: the key and its companion, the table definitions
// and every value. A change in how DatabaseBytes writes does not show here by itself, so this text
// has to change along with it.
std::string Recipe(const std::vector<FilledTable>& tables) {
    std::string recipe = fmt::format("database 1 {} {}", MasterCopyKey(), MasterCopyIv());
    for (const auto& [schema, rows] : tables) {
        recipe += schema.CreateStatement();
        for (const SqlArguments& row : rows) {
            // The line break keeps the values 1 and 23 from reading the same as 12 and 3.
            for (const Value& value : row) recipe.append(value.AsText()).push_back('\n');
        }
    }
    return recipe;
}

std::string DatabaseBytes(const std::vector<FilledTable>& tables, const Path& scratch) {
    std::filesystem::create_directories(scratch.parent_path());
    // A file left by an interrupted run would already hold the tables, and creating them again
    // would fail.
    std::filesystem::remove(scratch);
    {
        // The inner block closes the connection before the file is read and removed.
        SqliteConnection database(scratch);
        // Waiting for the disk gains nothing for a file that is deleted again below.
        database.Execute("pragma synchronous = off");
        // Without one transaction around everything, SQLite would commit each insert on its own,
        // which is far slower.
        database.Execute("begin");
        for (const auto& [schema, rows] : tables) {
            database.Execute(schema.CreateStatement());
            const std::string insert = schema.InsertStatement();
            for (const SqlArguments& row : rows) database.Execute(insert, row);
        }
        database.Execute("commit");
    }
    std::string bytes = ReadFile(scratch).value();
    std::filesystem::remove(scratch);
    return bytes;
}

void MakeDatabase(Build& build, DB_LIST db) {
    std::vector<FilledTable> tables;
    // Tables are created in the order of AllTables, which therefore is part of the recipe too.
    for (const TableSchema& table : AllTables()) {
        if (table.db == db) tables.push_back(ReadTable(build, table));
    }
    const std::string name = DbInstance::FileName(db);
    const bool encrypted = DbInstance::IsRebuilt(db);
    const std::string bytes = build.Cached(Recipe(tables), [&] {
        // The scratch file bears the database's own name, so different databases do not collide in
        // the build folder.
        const std::string plain = DatabaseBytes(tables, build.buildFolder() / name);
        return encrypted ? SqliteHelper::Encrypt(plain) : plain;
    });
    build.Write(fmt::format("{}/{}", SqliteHelper::kFolderName, encrypted ? SqliteHelper::EncryptedName(name) : name),
                bytes);
}

}  // namespace

void MakeDatabases(Build& build) {
    // These must be the same folders that TableSchema::Source puts in front of a table's name, or
    // the comparison would find no match.
    for (const char* folder : {"tables", "player"}) {
        for (const std::string& source : build.Sources(folder, ".csv")) {
            if (std::ranges::count(AllTables(), source, &TableSchema::Source) > 0) continue;
            build.Error(source, 1, "there is no table of this name");
        }
    }
    for (const DB_LIST db : EnumValues<DB_LIST>()) build.Attempt([&] { MakeDatabase(build, db); });
}

}  // namespace gf::content
