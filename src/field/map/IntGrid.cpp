/*
 * Turns a map's grid into text and back, one letter to a cell, and indexes the spawn cells by
 * code. Reading fills Rows but not the index: InitSpawnPoint has to run before GetSpawnPoint is
 * used.
 */
#include "field/map/IntGrid.h"

#include <fmt/format.h>

namespace gf {
namespace {

/// In the order of their codes.
constexpr std::string_view kPlainLetters = ".#+";

bool IsSpawnCode(int code) { return code >= IntGrid::kFirstSpawnCode && code <= IntGrid::kBossSpawnCode; }

int CodeOf(char letter, const Value& where) {
    if (letter >= '0' && letter <= '9') return IntGrid::kFirstSpawnCode + (letter - '0');
    // The position in kPlainLetters is the code itself: '.' is 0, '#' is 1 and '+' is 2, while a
    // digit such as '7' has already become 107.
    const size_t code = kPlainLetters.find(letter);
    if (code == kPlainLetters.npos) where.Fail(fmt::format("'{}' is no kind of cell", letter));
    return static_cast<int>(code);
}

char LetterOf(int code) {
    return IsSpawnCode(code) ? static_cast<char>('0' + code - IntGrid::kFirstSpawnCode) : kPlainLetters.at(code);
}

}  // namespace

void IntGrid::InitSpawnPoint() {
    // Clearing also creates an empty list for a code that no cell bears, so GetSpawnPoint's at()
    // finds all ten.
    for (int code = kFirstSpawnCode; code <= kBossSpawnCode; ++code) sp[code].clear();
    for (size_t x = 0; x < Rows.size(); ++x) {
        for (size_t y = 0; y < Rows[x].Cols.size(); ++y) {
            if (const int code = Rows[x].Cols[y]; IsSpawnCode(code)) sp[code].emplace_back(x, y);
        }
    }
}

void Codec<IntGrid>::Read(IntGrid& target, const Value& value, const ReadContext&) {
    target = {};
    for (const Value& line : value.items()) {
        std::vector<int>& cells = target.Rows.emplace_back().Cols;
        for (const char letter : line.AsText()) cells.push_back(CodeOf(letter, line));
        if (cells.size() != value.items().size()) line.Fail("the grid must be square");
    }
}

Value Codec<IntGrid>::Write(const IntGrid& source) {
    Value lines = Value::List();
    for (const IntRow& row : source.Rows) {
        std::string line;
        for (const int code : row.Cols) line += LetterOf(code);
        lines.Append(line);
    }
    return lines;
}

}  // namespace gf
