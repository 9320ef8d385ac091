/*
 * Turns values into text by templates and styles, without asking the locale. FormatList walks the
 * template and hands each hole to FillHole, which splits it into index, width and style and has
 * FormatArgument::ToText write the value. Numbers become a Decimal there, ReadStyle turns the
 * style into a NumberStyle, and WriteNumber rounds and lays out the digits.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace gf {
namespace {

// Few enough digits to hide the noise of binary storage: 0.1f, stored as 0.10000000149, shows as
// 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Caps the count after a style's letter and the width of a hole, and so the length of the zeros
// and spaces they ask for.
constexpr int kMaxWidth = 99;

/// A number in decimal digits, so that 2.675 is rounded as it reads and not as it is stored.
struct Decimal {
    bool negative = false;
    // The value is 0.digits times ten to the power of point: 2.675 is "2675" with point 1, and
    // 0.00123 is "123" with point -2.
    std::string digits;
    int point = 0;  // How many of the digits stand before the point.

    static Decimal Of(int64_t number) {
        // The sign is cut from the text instead of negating the number, which would overflow for
        // the lowest int64_t.
        const std::string digits = std::to_string(number).substr(number < 0);
        return {number < 0, digits, static_cast<int>(digits.size())};
    }

    static Decimal Of(double number, int significant) {
        // Scientific form gives exactly the wanted count of digits. With 15, 2.675 becomes
        // "2.67500000000000e+00", so the digits are 267500000000000 and the point is 0 + 1.
        const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
        const size_t e = text.find('e');
        return {number < 0, text.front() + text.substr(2, e - 2), std::stoi(text.substr(e + 1)) + 1};
    }

    /// Leaves exactly that many digits after the point.
    void Round(int decimals) {
        // The zeros also bring a negative point up to 1: "123" with point -2 becomes "000123" with
        // point 1.
        const int zeros = 1 + std::max(0, -point);  // One more than needed, to take a carry.
        digits.insert(0, zeros, '0');
        point += zeros;
        const size_t kept = point + decimals;
        bool carry = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        // Needs no bounds check, because the zero put in front stops the carry. 9.996 to two
        // decimals is "09996", cut to "0999", and carries to "1000" with point 2, which reads
        // 10.00.
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : *digit + 1;
        }
    }
};

struct NumberStyle {
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = kMaxWidth;
    bool grouped = false;
    // Views into the style's text, which has to outlive this.
    std::string_view prefix, suffix;
};

NumberStyle ReadStyle(std::string_view style) {
    if (style.empty()) return {};
    // A picture such as "00" also passes this test, as "0" is a count, but its first character is
    // none of the letters, so it goes on to the part below.
    if (const std::optional<int> count = ParseInt(style.substr(1)); count && *count >= 0 && *count <= kMaxWidth) {
        const std::string letter = ToUpper(style.substr(0, 1));
        if (letter == "D") return {*count, 0, 0};
        if (letter == "F" || letter == "N") return {1, *count, *count, letter == "N"};
    }
    const size_t first = style.find_first_of("0#.");
    // Without a digit sign the style is dropped, and the number is written as if it had none.
    if (first == style.npos) return {};
    const size_t end = std::min(style.find_first_not_of("0#.,", first), style.size());
    // The picture runs from the first digit sign to the first character that cannot belong to it.
    // "0.00%" gives the picture "0.00" and the suffix "%"; "0.##" asks for 0 to 2 decimals.
    const std::string_view picture = style.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(whole.size());
    const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
    return {.wholeDigits = count(whole, '0'),
            .fewestDecimals = count(fraction, '0'),
            .mostDecimals = count(fraction, '0') + count(fraction, '#'),
            .grouped = Contains(whole, ","),
            .prefix = style.substr(0, first),
            .suffix = style.substr(end)};
}

std::string WriteNumber(Decimal number, const NumberStyle& style) {
    // Moving the point multiplies by 100 without arithmetic, and has to precede the rounding:
    // 0.256 in "0%" becomes 25.6 and then 26%.
    if (Contains(style.suffix, "%")) number.point += 2;
    number.Round(style.mostDecimals);
    // Judged after rounding, so that -0.001 in "F2" reads 0.00 and not -0.00.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;

    std::string whole = number.digits.substr(0, number.point);
    // The zeros that Round added go, and a whole part of nothing but zeros becomes empty. With
    // "#.##", 0.5 therefore reads ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    if (std::ssize(whole) < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    // Goes from right to left, so an inserted comma does not shift the places still to come:
    // 1234567 takes one at 4, then at 1.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

    std::string fraction = number.digits.substr(number.point);
    while (std::ssize(fraction) > style.fewestDecimals && fraction.back() == '0') fraction.pop_back();
    // The minus stands before the prefix: -5 in "$0.00" is "-$5.00".
    return fmt::format("{}{}{}{}{}{}", number.negative && !isZero ? "-" : "", style.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, style.suffix);
}

/// `hole` is what stands between the braces: index[,width][:style].
std::optional<std::string> FillHole(std::string_view hole, std::initializer_list<FormatArgument> arguments) {
    // The style is split off first, so the comma in "{0:#,##0}" is not taken for the start of a
    // width.
    const size_t colon = hole.find(':');
    const std::string_view place = hole.substr(0, colon);
    const size_t comma = place.find(',');
    const int index = ParseInt(place.substr(0, comma)).value_or(-1);
    // No comma means width 0, so no padding. A width that cannot be read leaves the whole hole
    // unfilled.
    const std::optional<int> width = comma == place.npos ? 0 : ParseInt(place.substr(comma + 1));
    if (index < 0 || index >= std::ssize(arguments) || !width) return std::nullopt;

    const std::string text = arguments.begin()[index].ToText(colon == hole.npos ? "" : hole.substr(colon + 1));
    // Clamped before abs, which would overflow for the lowest int.
    const size_t wanted = std::abs(std::clamp(*width, -kMaxWidth, kMaxWidth));
    // The lengths are unsigned, so a text longer than the width must not be subtracted whole. It
    // is left uncut, with no padding.
    const std::string padding(wanted - std::min(wanted, Utf16Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view style) const {
    switch (kind_) {
        case Kind::Text: return text_;
        case Kind::Date: return DateTime(integer_).ToString(style.empty() ? DateTime::kStandardPattern : style);
        case Kind::Integer:
            return style.empty() ? std::to_string(integer_) : WriteNumber(Decimal::Of(integer_), ReadStyle(style));
        default:
            // NaN and infinity have to leave here, because Decimal::Of looks for an exponent,
            // which their text lacks.
            if (std::isnan(real_)) return "NaN";
            if (std::isinf(real_)) return real_ < 0 ? "-Infinity" : "Infinity";
            return WriteNumber(Decimal::Of(real_, kind_ == Kind::Float ? kFloatDigits : kDoubleDigits),
                               ReadStyle(style));
    }
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        const auto filled = close == pattern.npos ? std::nullopt : FillHole(pattern.substr(1, close - 1), arguments);
        if (filled) {
            // The filled text is not scanned again, so braces inside an argument stay as they are.
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // Only this character is copied, and the scan goes on right after it, or after both
            // braces of a pair. With two arguments "{9}" thus comes out as written.
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace gf
