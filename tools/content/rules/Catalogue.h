#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/Build.h"
#include "core/GlobalEnum.h"

namespace gf::content {

inline constexpr const char* kItemBundle = "allitem_texture";

/// The rows of one CSV file by the column that other rows know them by.
class KeyedRows {
public:
    KeyedRows(Build& build, std::string source, const char* keyColumn = "id");

    const std::map<int, const Value*>& byKey() const { return byKey_; }
    bool Has(int key) const { return byKey_.contains(key); }
    /// Null when there is no such row.
    const Value& operator[](int key) const;

    /// Runs `check` on every row. A cell that cannot be read is an error of its row alone.
    void ForEach(const std::function<void(const Value& row)>& check) const;
    /// Reports each id in the comma list of `row`'s `column` that has no row here. An empty cell and 0 name nothing.
    void CheckOptional(const Value& row, const char* column, char separator = ',') const;
    /// The same for a cell that must name one row.
    void CheckNamed(const Value& row, const char* column) const;
    /// For the ids that the code counts on.
    void Require(int key) const;
    /// Reports a problem of the file as a whole.
    void Error(std::string_view problem) const;

private:
    void CheckId(const Value& row, const char* column, int id) const;

    Build& build_;
    std::string source_;
    const char* keyColumn_;
    std::map<int, const Value*> byKey_;
};

/// The master tables that rows of other tables and of the sheets refer to.
struct Catalogue {
    explicit Catalogue(Build& build);

    /// Reports `problem` at the row unless `holds`.
    void Expect(bool holds, const Value& row, std::string_view problem) const;
    void ExpectPicture(const Value& row, const std::string& bundle, const std::string& path) const;
    /// The table that a reward of this kind names a row of; none for a plain amount.
    const KeyedRows* TableOf(GIFT_TYPE reward) const;

    Build& build;
    KeyedRows monsters, items, equipment, cards, activeSkills, passiveSkills, stages, spawns;
};

/// Throws ValueError for a piece that is no number.
std::vector<int> IdsIn(const Value& cell, char separator = ',');

/// A cell that holds a member's name or its number. Throws ValueError for anything else.
int MemberIn(const Value& cell, const EnumTable& members);
template <NamedEnum E>
E MemberIn(const Value& cell) {
    return static_cast<E>(MemberIn(cell, EnumTableOf(E{})));
}

}  // namespace gf::content
