#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace gf {

struct Letter {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    /// None outside every colour tag.
    std::optional<Color> color;
};

/// Reads nested <color=#rrggbb or a name>, <size=12 or 80%> and <b>, starting from the look of `plain`. A tag left open
/// lasts to the end, a stray closing one is dropped, and anything else in brackets is text.
std::vector<Letter> ParseRichText(std::string_view text, const Letter& plain, bool readTags = true);
/// The same into `letters`, which it empties first.
void ParseRichText(std::string_view text, const Letter& plain, std::vector<Letter>& letters);

/// Makes other people's text show as they wrote it, wherever it is put within rich text.
std::string EscapeRichText(std::string_view text);
/// What a reader sees.
std::string StripRichText(std::string_view text);

}  // namespace gf
