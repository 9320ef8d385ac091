#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/text/TextBlock.h"

namespace gf {

/// Rich text in a box (see engine/text/RichText.h). Presses pass through it.
class Label : public Graphic {
public:
    static constexpr Color kInk = Color::FromBytes(74, 44, 42);

    Label() { color = kInk; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// Without its tags.
    std::string PlainText() const { return richText ? StripRichText(text_) : text_; }
    /// Too large for its box even at its smallest.
    bool Overflows();
    /// The text as it is set in its box.
    const TextBlock& Block();

    float size = 10;
    Align align = Align::center;
    bool bold = false;
    bool wrap = true;
    /// To fit its box it shrinks as far as this share of its size; 1 never shrinks.
    float shrink = 0.7f;
    float lineSpacing = 1.25f;
    /// Its width.
    float outline = 0;
    Color outlineColor = kInk;
    bool richText = true;

    FIELDS_WITH_BASE(Graphic, text_, size, align, bold, wrap, shrink, lineSpacing, outline, outlineColor, richText)

    // For an input field, whose text is one line that is cut off at the box and slides to keep the caret in view.
    struct Editing {
        /// The index of the letter after it.
        std::optional<size_t> caret;
        bool caretLit = true;
    };
    std::optional<Editing> editing;
    /// The place between letters that is nearest to that point of the box.
    size_t CaretNear(float x);

    uint64_t LayoutFingerprint() const override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Draw(DrawList& list, const ShownBox& shown) override;

private:
    TextBlock Typeset(float width, float scale = 1) const;
    const TextBlock& BlockIn(Vec2 room);
    Vec2 TopLeft(const Rect& rect) const;
    void SlideToCaret(const Rect& rect);

    std::string text_;
    int revision_ = 0;
    TextBlock block_;
    uint64_t blockFor_ = 0;
    float slide_ = 0;
};

}  // namespace gf
