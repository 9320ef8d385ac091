#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/Records.h"
#include "engine/base/Fields.h"

namespace gf {

/// A row of a sheet. Its columns are its FIELDS, and its tab is named by its `kName`.
struct SpreadSheetModelBase {
    /// Throws ValueError for a name that is no column, and for a number that does not parse.
    static void SetCell(const FieldList& row, std::string_view name, std::string_view text);
};

/// Where the parsers put their rows, whatever the row class.
struct SheetSink {
    std::string_view name;
    std::function<FieldList()> addRow;
    std::function<void()> dropLastRow;

    template <class T>
    static SheetSink Into(Rows<T>& rows) {
        return {T::kName, [&rows] { return FieldsOf(*rows.emplace_back(std::make_shared<T>())); },
                [&rows] { rows.pop_back(); }};
    }
};

// Both log a line that does not fit the row class, and leave it out.

/// Reads a row from each line of comma-separated "name;value" cells.
void ParseSheet(std::string_view text, const SheetSink& sink);
/// Reads plain comma-separated values under a line of column names.
void ParseSheetWithHeader(std::string_view text, const SheetSink& sink);

}  // namespace gf
