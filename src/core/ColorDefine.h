/*
 * Keeps each colour once, as a "#rrggbb" text, and derives the engine colours from those texts
 * while compiling. The two forms of a colour therefore cannot drift apart: change the text and its
 * _C twin follows. Not every text has such a twin.
 */
#pragma once

#include "engine/base/Math.h"

/// The interface's colours: as texts for rich-text tags, and with the suffix _C as colours.
namespace gf::ColorDefine {

inline constexpr const char* WHITE = "#ffffff";
inline constexpr const char* GREEN = "#0A3D00";
inline constexpr const char* LIGHTGREEN = "#A3FF47";
inline constexpr const char* GOODSTATUS = "#FFED45";
inline constexpr const char* BADSTATUS = "#FF64E1";
inline constexpr const char* RED = "#ff1212";
inline constexpr const char* BLUE = "#1298ff";
inline constexpr const char* LIGHTBLUE = "#00D8FF";
inline constexpr const char* YELLOW = "#fff441";
inline constexpr const char* DELETE_BTN = "#FF0000";
inline constexpr const char* HAS_SKILLEX_BTN = "#FF0000";
inline constexpr const char* ORANGE = "#FF3A00";
inline constexpr const char* PURPLE = "#FD00C3";
inline constexpr const char* GET_ITEM_NORMAL = "#42C9F4";
inline constexpr const char* GET_ITEM_RARE = "#FF74FB";
inline constexpr const char* GET_COIN = "#FFED8B";
inline constexpr const char* GET_EXP = "#96FFC7";

/// Reads "#rrggbb" while compiling.
consteval Color FromHex(const char* text) {
    // Works on one hexadecimal digit. Setting bit 0x20 turns a capital letter into its small one,
    // so 'F' and 'f' both give 15. Other characters are not rejected, so the text must hold
    // hexadecimal digits only.
    const auto digit = [text](int i) { return text[i] <= '9' ? text[i] - '0' : (text[i] | 0x20) - 'a' + 10; };
    // Joins two digits, the higher first. The reads start at 1 to step over the "#": "#FF3A00"
    // gives 15 * 16 + 15 = 255, then 3 * 16 + 10 = 58, then 0.
    const auto byte = [digit](int i) { return digit(i) * 16 + digit(i + 1); };
    return Color::FromBytes(byte(1), byte(3), byte(5));
}

inline constexpr Color WHITE_C = FromHex(WHITE);
inline constexpr Color LIGHTGREEN_C = FromHex(LIGHTGREEN);
inline constexpr Color GOODSTATUS_C = FromHex(GOODSTATUS);
inline constexpr Color BADSTATUS_C = FromHex(BADSTATUS);
inline constexpr Color RED_C = FromHex(RED);
inline constexpr Color LIGHTBLUE_C = FromHex(LIGHTBLUE);
inline constexpr Color YELLOW_C = FromHex(YELLOW);
inline constexpr Color ORANGE_C = FromHex(ORANGE);
inline constexpr Color PURPLE_C = FromHex(PURPLE);

}  // namespace gf::ColorDefine
