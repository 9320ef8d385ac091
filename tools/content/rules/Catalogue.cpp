/*
 * Indexes the master tables by key and reports references to rows that do not exist. A missing row
 * or picture is passed to the build as an error and checking goes on, while a cell that cannot be
 * read throws. ForEach confines such a throw to its row, so checks that use IdsIn or MemberIn
 * belong inside it.
 */
#include "content/rules/Catalogue.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace gf::content {

// byKey_ points into the rows that the build returns, so those must stay in place as long as this
// object is used.
KeyedRows::KeyedRows(Build& build, std::string source, const char* keyColumn)
    : build_(build), source_(std::move(source)), keyColumn_(keyColumn) {
    // A key that is no number is reported where the databases are made.
    for (const Value& row : build.Table(source_)) {
        // Of two rows with the same key, the first stays.
        if (const auto key = ParseInt(row[keyColumn].AsText())) byKey_.emplace(*key, &row);
    }
}

const Value& KeyedRows::operator[](int key) const {
    static const Value kNoRow;
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? kNoRow : *found->second;
}

void KeyedRows::ForEach(const std::function<void(const Value&)>& check) const {
    // Goes through the table rather than byKey_, so rows with a repeated or unreadable key are
    // checked too.
    for (const Value& row : build_.Table(source_)) build_.Attempt([&] { check(row); });
}

void KeyedRows::CheckOptional(const Value& row, const char* column, char separator) const {
    for (const int id : IdsIn(row[column], separator)) CheckId(row, column, id);
}

// Unlike in CheckOptional, 0 is not exempt here and is an error unless a row has that key.
void KeyedRows::CheckNamed(const Value& row, const char* column) const { CheckId(row, column, row[column].AsInt()); }

void KeyedRows::CheckId(const Value& row, const char* column, int id) const {
    if (!Has(id)) build_.Error(row, fmt::format("{} {} is not in {}", column, id, source_));
}

void KeyedRows::Require(int key) const {
    if (!Has(key)) Error(fmt::format("the game needs a row with {} {}", keyColumn_, key));
}

// No single row is to blame, so the problem is put on the first line of the file.
void KeyedRows::Error(std::string_view problem) const { build_.Error(source_, 1, problem); }

Catalogue::Catalogue(Build& build)
    : build(build),
      monsters(build, "tables/MMonsters.csv"),
      items(build, "tables/MItems.csv", "itemId"),
      equipment(build, "tables/MEquipments.csv"),
      cards(build, "tables/MCards.csv"),
      activeSkills(build, "tables/MActiveSkills.csv"),
      passiveSkills(build, "tables/MPassiveSkills.csv"),
      stages(build, "tables/MStages.csv"),
      spawns(build, "tables/MSpawns.csv") {}

void Catalogue::Expect(bool holds, const Value& row, std::string_view problem) const {
    if (!holds) build.Error(row, problem);
}

void Catalogue::ExpectPicture(const Value& row, const std::string& bundle, const std::string& path) const {
    Expect(build.HasAsset(bundle, path + ".png"), row, fmt::format("there is no picture {}:{}", bundle, path));
}

const KeyedRows* Catalogue::TableOf(GIFT_TYPE reward) const {
    switch (reward) {
        case GIFT_TYPE::ITEM: return &items;
        case GIFT_TYPE::EQUIPMENT: return &equipment;
        case GIFT_TYPE::CARD: return &cards;
        default: return nullptr;
    }
}

std::vector<int> IdsIn(const Value& cell, char separator) {
    std::vector<int> ids;
    if (cell.IsNull()) return ids;
    for (const std::string& piece : Split(cell.AsText(), separator)) {
        const std::optional<int> id = ParseInt(piece);
        if (!id) cell.Fail(fmt::format("'{}' is no list of ids", cell.AsText()));
        // 0 means no reference: "3,0,7" gives 3 and 7.
        if (*id != 0) ids.push_back(*id);
    }
    return ids;
}

int MemberIn(const Value& cell, const EnumTable& members) {
    // An empty cell counts as 0, even if the enum has no such member.
    if (cell.IsNull()) return 0;
    const std::string text = cell.AsText();
    // A number that belongs to no member is still tried as a name before the cell fails.
    if (const auto number = ParseInt(text); number && members.Has(*number)) return *number;
    if (const auto member = members.Find(text)) return *member;
    cell.Fail(fmt::format("'{}' is not one of the allowed names", text));
}

}  // namespace gf::content
