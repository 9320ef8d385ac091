/*
 * Builds an enumeration's name table from the source text of its member list, numbering members as
 * the language does. The constructor fills all the maps, and the lookups only read them.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

namespace gf {

EnumTable::EnumTable(std::string_view memberList) {
    // One below the first value, so "STAY, LEFT, RIGHT = 5" gives 0, 1 and 5.
    int value = -1;
    for (const std::string& member : Split(memberList, ',')) {
        const std::vector<std::string> sides = Split(member, '=');
        const std::string name(Trim(sides[0]));
        if (name.empty()) continue;  // After a trailing comma.
        if (sides.size() == 1) {
            ++value;
        } else if (const std::optional<int> number = ParseInt(sides[1])) {
            value = *number;
        } else {
            // Only names already entered are found; at() throws for another.
            value = byName_.at(std::string(Trim(sides[1])));
        }
        values_.push_back(value);
        // emplace keeps the earlier entry, so of two members with one value the first gives the
        // name, while values_ lists both.
        names_.emplace(value, name);
        byName_.emplace(name, value);
        byLowerName_.emplace(ToLower(name), value);
    }
}

std::string EnumTable::Name(int value) const {
    const auto found = names_.find(value);
    return found != names_.end() ? found->second : std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name) const {
    if (const auto exact = byName_.find(std::string(name)); exact != byName_.end()) return exact->second;
    if (const auto loose = byLowerName_.find(ToLower(name)); loose != byLowerName_.end()) return loose->second;
    return std::nullopt;
}

}  // namespace gf
