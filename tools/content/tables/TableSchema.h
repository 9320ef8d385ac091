#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "server/store/SqliteConnection.h"

namespace gf::content {

/// One table of a shipped database. Its columns are its record's fields.
struct TableSchema {
    DB_LIST db;
    std::string name;
    /// A blank record: the columns in order, each with a value of its kind.
    Value blankRow;
    /// The columns whose cells may be written as names of an enumeration's members.
    std::map<std::string, const EnumTable*> namedColumns;

    /// The CSV file under content/ that holds its rows.
    std::string Source() const;
    /// Turns a row of texts into a whole record; a row without an id takes `defaultId`. Throws ValueError.
    Value ReadRow(const Value& cells, int defaultId) const;
    const std::string& KeyColumn() const { return blankRow.entries().front().key; }

    std::string CreateStatement() const;
    std::string InsertStatement() const;
    static SqlArguments ValuesOf(const Value& row);
};

const std::vector<TableSchema>& AllTables();

}  // namespace gf::content
