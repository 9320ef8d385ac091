#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Enum.h"

namespace gf {

class DateTime;

/// Anything that a template can show: a number, a text, an enumeration (by name when it has names), a date, or a
/// wrapper with value().
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& argument) {
        Take(argument);
    }

    std::string ToText(std::string_view style) const;

private:
    enum class Kind { Text, Integer, Float, Double, Date };

    template <class T>
    void Take(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            text_ = argument ? "true" : "false";
        } else if constexpr (NamedEnum<T>) {
            text_ = EnumName(argument);
        } else if constexpr (std::is_assignable_v<std::string&, const T&> && !requires { argument + 0.5; }) {
            text_ = argument;
        } else if constexpr (std::is_same_v<T, char>) {
            text_ = argument;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            kind_ = Kind::Integer;
            integer_ = static_cast<int64_t>(argument);
        } else if constexpr (std::is_floating_point_v<T>) {
            kind_ = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            real_ = argument;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            kind_ = Kind::Date;
            integer_ = argument.Ticks();
        } else {
            Take(argument.value());
        }
    }

    Kind kind_ = Kind::Text;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
};

/// One value as text, whatever the locale. Without a style a float shows up to 7 significant digits, a double 15.
/// Halves round away from zero. The styles:
///     "N0" 1,235    "F2" 1234.50    "D3" 007                        a letter and a count of digits
///     "0.0"    "00"    "0.##"    "#,##0"    "0.00%"                 0 always shows, # when needed, % multiplies
///     "yyyy/MM/dd"                                                  for dates
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.ToText(style); }

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a template: Format("{1:N0} for {0}", name, price). Arguments may be reordered, repeated or unused; "{0,5}"
/// pads on the left and "{0,-5}" on the right; "{{" and "}}" are braces. A hole that cannot be filled stays as written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace gf
