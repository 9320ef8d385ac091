/*
 * Turns marked-up text into a flat list of letters that each carry their own size, weight and
 * colour. Parse walks the text once and offers each bracketed piece to OpenTags, which either
 * changes its state or declines, in which case the piece is read as plain characters. Escaping and
 * stripping rest on the same rules, so they have to change together with the parser.
 */
#include "engine/text/RichText.h"

#include "engine/base/Fields.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace gf {
namespace {

constexpr std::string_view kLiteralBracket = "<lt>";
// Counts both brackets, so a tag has at most 22 bytes between them. It also bounds how far each
// "<" makes the parser look ahead.
constexpr size_t kLongestTag = 24;
constexpr float kLargestSize = 100;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#fff"},  {"black", "#000"},     {"red", "#f00"},       {"green", "#008000"}, {"blue", "#00f"},
    {"yellow", "#ff0"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"grey", "#808080"},  {"gray", "#808080"},
    {"cyan", "#0ff"},   {"magenta", "#f0f"},   {"brown", "#a52a2a"},  {"lime", "#0f0"},
};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, code] : kColorNames) {
        if (EqualsIgnoringCase(text, name)) return ParseColor(code);
    }
    return ParseColor(text);
}

/// The tags that are open.
class OpenTags {
public:
    explicit OpenTags(const Letter& plain) : plain_(plain) {}

    /// False when it is no tag.
    bool Take(std::string_view tag) {
        if (tag == "b") {
            ++bold_;
        } else if (tag == "/b") {
            // Stopping at 0 keeps a stray "</b>" from cancelling a "<b>" that comes later.
            bold_ = std::max(0, bold_ - 1);
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else {
            const size_t equals = tag.find('=');
            return equals != tag.npos && Open(tag.substr(0, equals), ReplaceAll(tag.substr(equals + 1), "\"", ""));
        }
        return true;
    }

    // The innermost open tag wins. Bold can only be added: no tag takes it from a plain look that
    // has it.
    Letter Dress(char32_t character) const {
        return {character, sizes_.empty() ? plain_.size : sizes_.back(), plain_.bold || bold_ > 0,
                colors_.empty() ? plain_.color : colors_.back()};
    }

private:
    bool Open(std::string_view name, std::string_view argument) {
        if (name == "color") {
            const std::optional<Color> color = ReadColor(argument);
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        const bool percent = argument.ends_with('%');
        // The size without its percent sign, if it has one. The comparison below is negated so
        // that it turns down NaN as well as 0 and less.
        const std::optional<float> size = ParseFloat(argument.substr(0, argument.size() - percent));
        if (name != "size" || !size || !(*size > 0)) return false;
        // A percentage is of the plain size, not of the enclosing tag's, so 50% within 50% is
        // still half. With a plain size of 20, 80% gives 16, and 600% gives 120, cut to 100.
        sizes_.push_back(std::min(percent ? plain_.size * *size / 100 : *size, kLargestSize));
        return true;
    }

    Letter plain_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
};

bool IsInvisible(char32_t c) {
    return (c < U' ' && c != U'\n') || (c >= U'\u200B' && c <= U'\u200F') || (c >= U'\uFE00' && c <= U'\uFE0F');
}

void Parse(std::string_view text, const Letter& plain, bool readTags, std::vector<Letter>& letters) {
    letters.clear();
    OpenTags tags(plain);
    for (size_t position = 0; position < text.size();) {
        if (readTags && text[position] == '<') {
            const std::string_view ahead = text.substr(position, kLongestTag);
            // Comes before the tags because Take would decline "lt", and the escape would show as
            // it is written.
            if (ahead.starts_with(kLiteralBracket)) {
                letters.push_back(tags.Dress(U'<'));
                position += kLiteralBracket.size();
                continue;
            }
            if (const size_t end = ahead.find('>'); end != ahead.npos && tags.Take(ahead.substr(1, end - 1))) {
                position += end + 1;
                continue;
            }
        }
        // A declined "<" is passed alone, so a tag soon after it still counts: in "<3 <b>" the
        // first bracket is text and "<b>" is read.
        const char32_t character = NextCodePoint(text, position);
        // A tab is a control character too, so it is let through here to become a space. A
        // carriage return is dropped, which leaves one line break of "\r\n".
        if (character == U'\t' || !IsInvisible(character)) {
            letters.push_back(tags.Dress(character == U'\t' ? U' ' : character));
        }
    }
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, const Letter& plain, bool readTags) {
    std::vector<Letter> letters;
    Parse(text, plain, readTags, letters);
    return letters;
}

void ParseRichText(std::string_view text, const Letter& plain, std::vector<Letter>& letters) {
    Parse(text, plain, true, letters);
}

// To be applied once: "<b>" becomes "<lt>b>", which shows as "<b>", while a second pass would make
// "<lt>" itself visible.
std::string EscapeRichText(std::string_view text) { return ReplaceAll(text, "<", kLiteralBracket); }

// Escaped brackets come out as real ones, so the result needs escaping again before it goes into
// rich text.
std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const Letter& letter : ParseRichText(text, {})) AppendUtf8(plain, letter.character);
    return plain;
}

}  // namespace gf
