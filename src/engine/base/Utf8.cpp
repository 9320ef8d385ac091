/*
 * Reads and writes UTF-8 and measures it in UTF-16 units. Decoding goes through Read, which either
 * consumes one well-formed character or one byte, so loops over damaged text still reach the end.
 * NextCodePoint turns such a failure into the replacement character, while IsValidUtf8 stops at
 * it.
 */
#include "engine/base/Utf8.h"

#include <optional>

namespace gf {
namespace {

// Indexed by the number of bytes after the lead. A smaller character in that many bytes is an
// overlong form, which Read refuses; AppendUtf8 uses the same table to pick the shortest form.
constexpr char32_t kSmallestWithTail[] = {0, 0x80, 0x800, 0x10000};

// The range left out holds the UTF-16 surrogates, which are no characters by themselves.
bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
size_t Utf16Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

/// Moves one byte on when there is no well-formed character.
std::optional<char32_t> Read(std::string_view text, size_t& position) {
    // The caller makes sure that `position` is inside the text.
    const unsigned char lead = text[position++];
    if (lead < 0x80) return lead;
    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || position + tail > text.size()) return std::nullopt;
    // The mask keeps the payload of the lead byte. For C3 A9 the tail is 1 and the mask 0x1F,
    // which leaves 3; with 0x29 from the second byte that makes 0xE9.
    char32_t c = lead & (0x3F >> tail);
    for (const unsigned char byte : text.substr(position, tail)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte & 0x3F);
    }
    if (c < kSmallestWithTail[tail] || !IsCharacter(c)) return std::nullopt;
    // The tail is skipped only now, so after a failure the next read starts right behind the lead
    // and can pick up a good character there.
    position += tail;
    return c;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        if (!Read(text, position)) return false;
    }
    return true;
}

char32_t NextCodePoint(std::string_view text, size_t& position) {
    return Read(text, position).value_or(kReplacementCharacter);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    // The loop below stops at 0 at the latest, since the table's first entry is 0.
    int tail = 3;
    while (codePoint < kSmallestWithTail[tail]) --tail;
    text += static_cast<char>(kLeadBits[tail] | codePoint >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * tail & 0x3F));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t position = 0; position < text.size();) length += Utf16Units(NextCodePoint(text, position));
    return length;
}

std::string CutToUtf16Length(std::string_view text, size_t length) {
    size_t end = 0;
    // `end` moves only after a character that fitted, because the break skips the step of the
    // loop. A letter and then an emoji, cut to 2 units, use 1 and then 3, so just the letter
    // stays.
    for (size_t position = 0, used = 0; position < text.size(); end = position) {
        used += Utf16Units(NextCodePoint(text, position));
        if (used > length) break;
    }
    return std::string(text.substr(0, end));
}

}  // namespace gf
