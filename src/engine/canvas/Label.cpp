/*
 * Sets text into a block that fits its box, draws it, and measures it for layouts and for the
 * caret of an input field. BlockIn keeps the last block and sets it anew only when the fingerprint
 * of its settings and room changes. TopLeft and SlideToCaret read that kept block directly, so
 * BlockIn has to run for the same room before them. Layouts measure at full size and leave the
 * kept block alone.
 */
#include "engine/canvas/Label.h"

#include <cmath>

#include "engine/base/Utf8.h"

namespace gf {
namespace {

constexpr float kShrinkStep = 0.05f;
constexpr float kSlack = 0.5f;
constexpr float kCaretWidth = 1;

/// An axis with no room at all sets no limit.
bool Exceeds(const TextBlock& block, Vec2 room) {
    return (room.x > 0 && block.size().x > room.x + kSlack) || (room.y > 0 && block.InkHeight() > room.y + kSlack);
}

}  // namespace

void Label::SetText(std::string text) {
    // The number stands for the text in the fingerprint; without a new one, BlockIn would go on
    // returning the old block.
    if (text != text_) ++revision_;
    text_ = std::move(text);
}

bool Label::Overflows() { return !editing && Exceeds(Block(), box().size()); }

const TextBlock& Label::Block() { return BlockIn(box().size()); }

uint64_t Label::LayoutFingerprint() const { return Fingerprint(revision_, size, bold, wrap, lineSpacing, richText); }

float Label::ContentWidth() { return enabled() ? Typeset(0).size().x : 0; }

float Label::ContentHeight(float width) { return enabled() ? Typeset(width).size().y : 0; }

TextBlock Label::Typeset(float width, float scale) const {
    return {ParseRichText(text_, {.size = size, .bold = bold}, richText),
            {wrap && !editing ? width : 0, FractionOf(align).x, lineSpacing, scale}};
}

const TextBlock& Label::BlockIn(Vec2 room) {
    const uint64_t wanted = Fingerprint(LayoutFingerprint(), align, shrink, editing.has_value(), room.x, room.y);
    if (std::exchange(blockFor_, wanted) == wanted) return block_;
    // The floor keeps the scale above 0; while editing, the text is not shrunk, since it slides
    // instead.
    const float smallest = editing ? 1 : std::max(shrink, kShrinkStep);
    block_ = Typeset(room.x);
    // A shrink of 0.7 tries 1, 0.95, 0.9 and so on, and stops at 0.7 whether or not the text fits.
    for (float scale = 1; scale > smallest && (block_.SplitsAWord() || Exceeds(block_, room));) {
        scale = std::max(scale - kShrinkStep, smallest);
        block_ = Typeset(room.x, scale);
    }
    return block_;
}

Vec2 Label::TopLeft(const Rect& rect) const {
    // With y up, adding the block's height goes from its bottom edge to its top: centred, a block
    // of 20 in a box of 100 has its top at 60.
    return rect.Min() + (rect.Size() - block_.size()) * FractionOf(align) + Vec2(slide_, block_.size().y);
}

size_t Label::CaretNear(float x) {
    const TextBlock& block = Block();
    const float along = x - TopLeft(box().rect()).x;
    const size_t count = DecodeUtf8(text_).size();
    size_t index = 0;
    while (index < count && (block.PenX(index) + block.PenX(index + 1)) / 2 < along) ++index;
    return index;
}

void Label::SlideToCaret(const Rect& rect) {
    if (block_.PenX(SIZE_MAX) + kCaretWidth <= rect.width) slide_ = 0;
    const float x = TopLeft(rect).x + block_.PenX(editing->caret.value_or(0));
    // Adds nothing while the caret is in view; a caret at 120 in a box from 0 to 100 is brought to
    // 99, a slide of -21.
    slide_ += Clamp(x, rect.x, rect.Max().x - kCaretWidth) - x;
}

void Label::Draw(DrawList& list, const ShownBox& shown) {
    if ((text_.empty() && !editing) || color.a <= 0) return;
    const Rect& rect = shown.box->lastRect();
    const Vec2 extent = BlockIn(rect.Size()).size();
    // Comes after BlockIn, whose block it measures, and before the corner, which includes the
    // slide.
    if (editing) SlideToCaret(rect);
    const Vec2 corner = TopLeft(rect);
    const Affine toScreen = shown.toScreen * Affine{.origin = corner};
    if (!editing && !toScreen.Around({0, -extent.y, extent.x, extent.y}).Overlaps(shown.clip)) return;

    const Color tint = color.WithAlpha(Clamp01(color.a) * shown.alpha);
    if (editing) list.PushClip(shown.ScreenRect());
    block_.Draw(list, toScreen, DetailStep(std::max(1.f, glm::length(toScreen.yAxis))), {tint, outline, outlineColor});
    if (!editing) return;
    if (editing->caret && editing->caretLit) {
        // Placed by the line height, not by the block, so its height does not depend on there
        // being text.
        const float height = size * lineSpacing, y = rect.y + (rect.height - height) * FractionOf(align).y;
        const Rect caret{corner.x + block_.PenX(*editing->caret), y, kCaretWidth, height};
        list.Add(*Sprite::White(), shown.toScreen, caret, tint);
    }
    list.PopClip();
}

}  // namespace gf
