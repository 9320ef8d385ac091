/*
 * Breaks letters into lines, places them, and draws them as glyph sprites. Set does the layout in
 * units that do not depend on the screen and discards the old stamps. Draw has PrepareStamps build
 * new ones when the pixel density or the outline width differs from the last time, then adds each
 * stamp to the draw list. Colours are resolved at every draw, so changing them costs no new
 * stamps.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fetch.h"
#include "engine/base/Utf8.h"

namespace gf {
namespace {

/// The middle of a capital or a kanji lies this far above the baseline, at a size of 1.
constexpr float kMiddle = 0.37f;
// Summed advances can come out a hair above a width that they should just fit.
constexpr float kSlack = 0.01f;
constexpr float kLargestGlyphPixels = 160;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…‥々ゝゞヽヾ）］｝」』】〉》〕”’％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〈《〔“‘([{";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\n'; }
/// Of a script that is written without spaces.
bool IsWide(char32_t c) { return c >= U'\u2E80'; }

// The order of the tests matters. A space stays at the end of its line, and after one even a
// character of kNeverFirst may start the next. A hyphen allows a break before letters but not
// before digits, so "3-5" holds together.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return IsWide(before) || IsWide(after) || (before == U'-' && after >= U'A');
}

}  // namespace

void TextBlock::Set(const std::vector<Letter>& letters, const Setting& setting) {
    placed_.clear();
    lineStarts_.clear();
    size_ = Vec2(0);
    air_ = 0;
    splitsAWord_ = false;
    stamps_.clear();
    pictures_.clear();
    ownColors_.clear();
    stampedFor_ = {};
    for (Letter letter : letters) {
        letter.size *= setting.scale;
        const float advance = letter.character == U'\n' ? 0 : Font::Advance(letter.character, letter.bold);
        placed_.push_back({letter, {}, advance * letter.size});
    }
    // LineEnd returns more than `first` each time, which ends this loop. A line break belongs to
    // the line it closes, so one at the very end adds no empty line.
    for (size_t first = 0, end = 0; first < placed_.size(); first = end) {
        lineStarts_.push_back(first);
        end = LineEnd(first, setting.width);
        const std::span line(placed_.begin() + first, placed_.begin() + end);
        float pen = 0, width = 0, largest = 0;
        for (Placed& one : line) {
            one.pen.x = pen;
            pen += one.advance;
            // Spaces at the end do not count towards the width, so they do not push aligned text
            // aside.
            if (!IsSpace(one.letter.character)) width = pen;
            largest = std::max(largest, one.letter.size);
        }
        const float height = largest * setting.lineSpacing;
        // y falls from 0 at the top. At a size of 20 and a spacing of 1.5 a line is 30 high, and
        // the first baseline lies at -15 - 7.4 = -22.4.
        for (Placed& one : line) one.pen += Vec2(-width * setting.align, -size_.y - height / 2 - largest * kMiddle);
        size_ = {std::max(size_.x, width), size_.y + height};
        air_ = height - largest;
    }
    // The widest line is known only now. With widths of 100 and 60 and an align of 0.5, the second
    // line starts at -30 + 50 = 20.
    for (Placed& one : placed_) one.pen.x += size_.x * setting.align;
}

size_t TextBlock::LineEnd(size_t first, float width) {
    float pen = 0;
    size_t lastBreak = first;
    for (size_t i = first; i < placed_.size(); ++i) {
        const char32_t character = placed_[i].letter.character;
        if (character == U'\n') return i + 1;
        if (width <= 0) continue;
        if (i > first && MayBreakBetween(placed_[i - 1].letter.character, character)) lastBreak = i;
        pen += placed_[i].advance;
        // The first letter is taken however narrow the width, and spaces may hang over the edge.
        // With advances of 10 and a width of 30, "ab cd" breaks before "c", while "abcd" has no
        // break to go back to and is split before "d".
        if (pen <= width + kSlack || i == first || IsSpace(character)) continue;
        if (lastBreak > first) return lastBreak;
        splitsAWord_ = true;
        return i;
    }
    return placed_.size();
}

std::vector<std::string> TextBlock::Lines() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < placed_.size(); ++i) {
        // The starts are in rising order, as the search needs, and the first is 0, so a line
        // exists before anything is appended.
        if (std::ranges::binary_search(lineStarts_, i)) lines.emplace_back();
        if (placed_[i].letter.character != U'\n') AppendUtf8(lines.back(), placed_[i].letter.character);
    }
    return lines;
}

float TextBlock::PenX(size_t index) const {
    if (index < placed_.size()) return placed_[index].pen.x;
    return placed_.empty() ? 0 : placed_.back().pen.x + placed_.back().advance;
}

void TextBlock::PrepareStamps(float pixelsPerUnit, float outline) const {
    const size_t most = placed_.size() * (outline > 0 ? 2 : 1);
    stamps_.clear();
    stamps_.reserve(most);
    pictures_.clear();
    pictures_.reserve(most);
    ownColors_.clear();
    for (const bool isOutline : {true, false}) {  // Every outline lies under every letter.
        if (isOutline && outline <= 0) continue;
        for (const auto& [letter, pen, advance] : placed_) {
            if (IsSpace(letter.character)) continue;
            // Larger glyphs are drawn at the limit and stretched: a size of 100 at 3 pixels per
            // unit would take 300, so the density drops to 1.6.
            const float density = std::min(pixelsPerUnit, kLargestGlyphPixels / letter.size);
            // Rounds to half pixels: 10.3 becomes 10.5, which is pixel 10 and phase 1.
            const float x = std::round(pen.x * density * Font::kPhases) / Font::kPhases;
            const Vec2 pixel(std::floor(x), std::round(pen.y * density));
            const Font::Glyph& glyph =
                Font::Rasterise({letter.character, letter.bold, letter.size * density,
                                 isOutline ? outline * density : 0, RoundToInt((x - pixel.x) * Font::kPhases)});
            if (!glyph.sprite) continue;
            uint32_t paint = isOutline ? kOutline : kTextColor;
            if (!isOutline && letter.color) {
                paint = kOwnColors + static_cast<uint32_t>(ownColors_.size());
                ownColors_.push_back(*letter.color);
            }
            const Rect bounds =
                Rect::FromCorners((pixel + glyph.bounds.Min()) / density, (pixel + glyph.bounds.Max()) / density);
            stamps_.push_back({glyph.sprite.get(), bounds, paint});
            // A stamp has only a bare pointer, and the glyph cache may be emptied at any lookup;
            // this copy keeps the sprite alive.
            pictures_.push_back(glyph.sprite);
        }
    }
}

void TextBlock::Draw(DrawList& list, Affine toScreen, float detail, const TextPaint& paint) const {
    const std::pair wanted(detail * Screen::pixelsPerUnit, paint.outline);
    if (std::exchange(stampedFor_, wanted) != wanted) PrepareStamps(wanted.first, wanted.second);
    // The stamps were fitted to the pixel grid, so the origin has to lie on it too, or the glyphs
    // would blur.
    toScreen.origin = glm::round(toScreen.origin * Screen::pixelsPerUnit) / Screen::pixelsPerUnit;
    const float alpha = Clamp01(paint.color.a);
    const auto shown = [alpha](Color own) { return own.WithAlpha(own.a * alpha); };
    // The text's alpha fades outlines and tagged colours as well. It is set to 1 here first, or
    // 0.5 would be applied twice and give 0.25.
    const Color outlined = shown(paint.outlineColor), plain = shown(paint.color.WithAlpha(1));
    for (const Stamp& stamp : stamps_) {
        const Color tint = stamp.paint == kOutline     ? outlined
                           : stamp.paint == kTextColor ? plain
                                                       : shown(ownColors_[stamp.paint - kOwnColors]);
        list.Add(*stamp.sprite, toScreen, stamp.bounds, tint);
    }
}

// Covers the stamps themselves, not their sprites; between Set and the next Draw there are none.
void TextBlock::FetchStamps() const { Fetch(stamps_.data(), stamps_.size() * sizeof(Stamp)); }

// Rounds to the nearest power of the square root of 2, so a slow zoom passes through few values:
// 1.3 gives 1.414. The lower bound keeps the logarithm finite at 0.
float DetailStep(float scale) { return std::exp2(std::round(2 * std::log2(std::max(scale, 0.01f))) / 2); }

}  // namespace gf
