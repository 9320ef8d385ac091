/*
 * Turns CSV text into one map of texts per data row. ParseCsvTable cuts the text at line feeds
 * before SplitCells looks at quotes, so a quoted cell cannot span lines. The row gets its origin
 * before its cells are split, because SplitCells reports an unclosed quote through it.
 */
#include "engine/base/Csv.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace gf {
namespace {

std::vector<std::string> SplitCells(std::string_view line, const Value& row) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // A doubled quote inside quotes stands for one quote: "a ""b"", c" is the single cell a
        // "b", c. A quote opens a quoted cell only while the cell is still empty; later in an
        // unquoted cell it is plain text.
        if (line[i] == '"' && quoted && line.substr(i + 1).starts_with('"')) {
            cells.back() += line[++i];
        } else if (line[i] == '"' && (quoted || cells.back().empty())) {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    if (quoted) row.Fail("a quote is not closed");
    return cells;
}

}  // namespace

std::vector<Value> ParseCsvTable(std::string_view text, std::string_view fileName) {
    std::vector<std::string> columns;
    std::vector<Value> rows;
    int lineNumber = 0;
    for (std::string& line : Split(text, '\n')) {
        ++lineNumber;
        if (line.ends_with('\r')) line.pop_back();
        if (Trim(line).empty() || line.starts_with('#')) continue;
        Value row = Value::Map();
        row.SetOrigin(fileName, lineNumber);
        std::vector<std::string> cells = SplitCells(line, row);
        // The first line that is not skipped only names the columns and yields no row.
        if (columns.empty()) {
            columns = std::move(cells);
            continue;
        }
        if (cells.size() != columns.size())
            row.Fail(fmt::format("{} cells for {} columns", cells.size(), columns.size()));
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].empty()) row.Set(columns[i], std::move(cells[i])).SetOrigin(fileName, lineNumber);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace gf
