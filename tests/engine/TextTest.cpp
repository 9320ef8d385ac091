/*
 * Checks the engine's plain-data helpers against fixed expected values: text formatting, dates,
 * UTF-8, JSON records and glyph drawing. Each test calls a pure conversion and compares its
 * result, mostly through a table of inputs and answers. The helpers answer bad input with an empty
 * result, a clamped value or text left as it was, and many cases sit on exactly those edges.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/SplitValue.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Utf8.h"
#include "engine/text/Font.h"

namespace gf {
namespace {

ENUM(Flavour, Mint, Toffee);

// Rounding starts from the decimal digits a float prints as, not from its binary value: 2.675f is
// really about 2.67499995, yet gives 2.68. A minus goes when the digits left are all zero, as with
// -0.04f. INT64_MIN is here because its magnitude does not fit in an int64_t, so it cannot simply
// be negated.
TEST(Format, NumbersFollowTheirStyleAndRoundHalvesAwayFromZero) {
    const struct {
        FormatArgument value;
        const char* style;
        const char* text;
    } cases[] = {
        {1234567, "N0", "1,234,567"},
        {-999.5f, "#,##0", "-1,000"},
        {0, "#,##0", "0"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {7, "D2", "07"},
        {2.675f, "0.00", "2.68"},
        {2.5, "0", "3"},
        {2.5f, "0.", "3"},
        {-0.04f, "0.0", "0.0"},
        {3.14f, "00.0", "03.1"},
        {0.00125f, "0.00%", "0.13%"},
        {1.5f, "0.##", "1.5"},
        {5, "F1", "5.0"},
        {0.1f + 0.6f, "", "0.7"},
        {1 / 3.0f, "", "0.3333333"},
        {100.0f, "", "100"},
        {0.0f, "", "0"},
        {int_(1200), "N0", "1,200"},
        {float_(0.25f), "", "0.25"},
    };
    // The sum 0.1f + 0.6f is about 0.70000005 as a float, so its 0.7 needs the digits cut to
    // seven, as 0.3333333 shows.
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.style), c.text);
}

TEST(Format, TemplatesReorderArgumentsAndSurviveMistakes) {
    EXPECT_EQ(Format("{1:N0} for {0}, {0}", std::string("Pip"), 1500, "unused"), "1,500 for Pip, Pip");
    EXPECT_EQ(Format("{0} on {1:yyyy/MM/dd HH:mm}", Flavour::Toffee, DateTime(2024, 3, 9, 8, 5)),
              "Toffee on 2024/03/09 08:05");
    // Doubled braces print one brace. A positive width pads on the left, a negative one on the
    // right.
    EXPECT_EQ(Format("{{{0}}} [{0,3}] [{0,-3}]", 'x'), "{x} [  x] [x  ]");
    // An index without an argument, a name, empty braces and an unclosed brace stay as written.
    // The argument's own text looks like a placeholder and must not be expanded again.
    EXPECT_EQ(Format("{2} {x} {} {0} {0", "{0}"), "{2} {x} {} {0} {0");
}

TEST(DateTime, CountsTicksAndDaysFromYearOne) {
    // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // Results outside the years 1 to 9999 stop at the nearest end instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(INT64_MAX).ToString(), "9999-12-31 23:59:59");
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 30).AddHours(1);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    // Days count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // February 2024 has no 30th, so the day drops to the 29th and the hour stays.
    EXPECT_EQ(DateTime(2023, 11, 30, 8).AddMonths(3), DateTime(2024, 2, 29, 8));
    const TimeSpan left = DateTime(2024, 3, 2) - leapDay;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes()), std::tuple(1, 23, 30));
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse(" 2024/3/9\n"), DateTime(2024, 3, 9));
    EXPECT_EQ(DateTime::Parse("2024-03-09 18:30"), DateTime(2024, 3, 9, 18, 30));
    // The Z is accepted without shifting the hour.
    EXPECT_EQ(DateTime::Parse("2024-03-09T18:30:05.5Z"), DateTime(2024, 3, 9, 18, 30, 5).AddSeconds(0.5));
    for (const char* bad : {"", "<html>", "2023-02-29", "2024-13-01", "2024-03-09 24:00", "2024-03-09 10:00:00 x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ(DateTime::ParseExact("20240309", "yyyyMMdd"), DateTime(2024, 3, 9));
    // Unlike Parse, ParseExact wants as many digits as its pattern, so a one-digit month fails.
    EXPECT_FALSE(DateTime::ParseExact("2024/3/9", "yyyy/MM/dd"));
}

TEST(Utf8, RefusesMalformedBytesAndCutsBetweenCharacters) {
    // In turn: a lone continuation byte, an overlong form, a character cut short, a surrogate and
    // a code point above U+10FFFF.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE3\x81", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(bad));
    EXPECT_EQ(DecodeUtf8("é\xFFあ🍬"), U"é\uFFFDあ🍬");
    EXPECT_EQ(EncodeUtf8(U"aéあ🍬"), "aéあ🍬");
    EXPECT_EQ(Utf16Length("aあ🍬"), 4u);
    // The sweet takes two UTF-16 units, so a limit of 3 would split its pair and the whole
    // character goes.
    EXPECT_EQ(CutToUtf16Length("aあ🍬", 3), "aあ");
    EXPECT_EQ(CutToUtf16Length("aあ🍬", 4), "aあ🍬");
}

struct Jar {
    std::string label = "plain";
    int64_t tick = 0;
    std::vector<float> weights;
    FIELDS(label, tick, weights)
};

TEST(Json, RecordsKeepTheirOrderAndExactNumbers) {
    // The tick is far above 2 to the 53rd, so reading it through a double would change its last
    // digits.
    const std::string text = R"({"label":"\"飴\"","tick":638456789012345679,"weights":[0.1]})";
    EXPECT_EQ(ToJson(Jar{"\"飴\"", 638456789012345679, {0.1f}}), text);
    EXPECT_EQ(FromJson<Jar>(text)->tick, 638456789012345679);
    // A key the record lacks is passed over, and a field the text lacks keeps its default.
    EXPECT_EQ(FromJson<Jar>(R"({"unknown":1})")->label, "plain");
}

TEST(Json, BadTextGivesNone) {
    for (const char* bad : {"", "null", "[1]", "{} x", R"({"tick":[1]})", "{\"label\":\"\xFF\"}"}) {
        EXPECT_FALSE(FromJson<Jar>(bad)) << bad;
    }
    // The brackets balance, so it is the depth alone that gets this refused.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Glyphs, CloseSizesAreDrawnApart) {
    // The ink of a letter grows with the square of its size.
    const auto ink = [](float size) {
        const Bitmap& pixels = Font::Rasterise({.character = U'H', .size = size}).sprite->texture().madeInMemory();
        return std::accumulate(pixels.pixels.begin(), pixels.pixels.end(), 0.f,
                               [](float sum, Pixel pixel) { return sum + pixel.a; });
    };
    // From 20 to 21 the ink should grow by 441 / 400, about 1.10. Were both sizes drawn from one
    // glyph, the ratio would be 1 and miss the tolerance of 0.03.
    for (const auto [small, large] : {std::pair{20.f, 21.f}, {12.f, 12.5f}, {9.f, 11.f}}) {
        EXPECT_NEAR(ink(large) / ink(small), large * large / (small * small), 0.03f) << small << " " << large;
    }
}

}  // namespace
}  // namespace gf
