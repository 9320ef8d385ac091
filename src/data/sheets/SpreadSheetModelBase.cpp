/*
 * Turns sheet text into typed rows, one for each line. Both parsers pass their lines to AddRow,
 * which takes a fresh row from the sink and has a callback fill it through SetCell. A ValueError
 * on the way costs only that row, and the lines after it are still read.
 */
#include "data/sheets/SpreadSheetModelBase.h"

#include <fmt/format.h>

#include "data/master/Localized.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
    // A closing line break leaves an empty last piece, which would otherwise count as a line.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void AddRow(const SheetSink& sink, std::string_view line, const std::function<void(const FieldList&)>& fill) {
    try {
        fill(sink.addRow());
    } catch (const ValueError& failure) {
        LogError(fmt::format("spreadsheet Error{} {} \n{}", sink.name, line, failure.what()));
        // The row was added before it was filled, so a half-filled one has to be taken out again.
        sink.dropLastRow();
    }
}

}  // namespace

void SpreadSheetModelBase::SetCell(const FieldList& row, std::string_view name, std::string_view text) {
    const Field* column = row.Find(name);
    if (!column) throw ValueError(fmt::format("there is no column '{}'", name));
    const Value::Kind kind = column->Get().kind();
    // Numbers are tested before Set, so a bad one throws while the field still has its old value.
    if ((kind == Value::Kind::Integer && !ParseInt(text)) || (kind == Value::Kind::Real && !ParseFloat(text))) {
        throw ValueError(fmt::format("'{}' is no number for {}", text, name));
    }
    column->Set(std::string(text));
}

void ParseSheet(std::string_view text, const SheetSink& sink) {
    for (const std::string& line : Lines(text)) {
        AddRow(sink, line, [&line](const FieldList& row) {
            for (const std::string& cell : Split(ReplaceAll(line, "\"", ""), ',')) {
                const std::vector<std::string> halves = Split(cell, ';');
                // The cell "id;5" sets id to 5. One that does not split into exactly two halves is
                // passed over, and its field keeps the default.
                if (halves.size() == 2) SpreadSheetModelBase::SetCell(row, halves[0], WithLineBreaks(halves[1]));
            }
        });
    }
}

void ParseSheetWithHeader(std::string_view text, const SheetSink& sink) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(text)) {
        const std::vector<std::string> cells = Split(line, ',');
        if (names.empty()) {
            names = cells;
        } else if (!cells.front().empty()) {
            AddRow(sink, line, [&](const FieldList& row) {
                // Fewer cells than columns are accepted, and the columns left over keep their
                // defaults.
                if (cells.size() > names.size()) throw ValueError("there are more cells than columns");
                for (size_t i = 0; i < cells.size(); ++i) SpreadSheetModelBase::SetCell(row, names[i], cells[i]);
            });
        }
    }
}

}  // namespace gf
