#pragma once

#include <string>
#include <string_view>

namespace gf {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

bool IsValidUtf8(std::string_view text);

/// Reads the character that starts at `position` and moves past it. A bad byte reads as the replacement character.
char32_t NextCodePoint(std::string_view text, size_t& position);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The length that limits on names and messages count: a character beyond U+FFFF counts twice.
size_t Utf16Length(std::string_view text);
/// The longest start of the text within that length. Never splits a character.
std::string CutToUtf16Length(std::string_view text, size_t length);

}  // namespace gf
