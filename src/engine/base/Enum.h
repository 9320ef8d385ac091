#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Declares an enumeration together with its name table: ENUM(DIRECTION, STAY, LEFT, RIGHT = 5);
/// A member's value is left out, a decimal number, or the name of an earlier member.
#define ENUM(Name, ...) GF_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define MEMBER_ENUM(Name, ...) GF_ENUM(friend, Name, __VA_ARGS__)

#define GF_ENUM(linkage, Name, ...)                                     \
    enum class Name : int;                                              \
    [[maybe_unused]] linkage const ::gf::EnumTable& EnumTableOf(Name) { \
        static const ::gf::EnumTable table(#__VA_ARGS__);               \
        return table;                                                   \
    }                                                                   \
    enum class Name : int { __VA_ARGS__ }

namespace gf {

class EnumTable {
public:
    explicit EnumTable(std::string_view memberList);

    /// The first member with that value, or the number itself when there is none.
    std::string Name(int value) const;
    bool Has(int value) const { return names_.contains(value); }
    /// An exact name wins over one that differs in letter case.
    std::optional<int> Find(std::string_view name) const;
    const std::vector<int>& values() const { return values_; }

private:
    std::vector<int> values_;
    std::unordered_map<int, std::string> names_;
    std::unordered_map<std::string, int> byName_, byLowerName_;
};

template <class E>
concept NamedEnum = requires(E e) { EnumTableOf(e); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf(value).Has(static_cast<int>(value));
}

/// Reads a member's name, ignoring letter case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order written.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> members = [] {
        std::vector<E> list;
        for (const int value : EnumTableOf(E{}).values()) list.push_back(static_cast<E>(value));
        return list;
    }();
    return members;
}

}  // namespace gf
