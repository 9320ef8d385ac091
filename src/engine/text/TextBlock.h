#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace gf {

struct TextPaint {
    Color color;
    /// The outline's width, in the units of the letters' sizes.
    float outline = 0;
    Color outlineColor;
};

/// Letters set in lines. Positions are measured from the block's top left corner, with y up.
class TextBlock {
public:
    struct Setting {
        /// Lines break to stay within this; 0 breaks only at line feeds.
        float width = 0;
        /// Where short lines lie: 0 left, 1 right.
        float align = 0;
        /// A line's height over its largest letter's size.
        float lineSpacing = 1.25f;
        float scale = 1;
    };

    TextBlock() = default;
    TextBlock(const std::vector<Letter>& letters, const Setting& setting) { Set(letters, setting); }
    /// Sets other letters in it, in the memory that it holds: a floating number is set anew whenever it is shown.
    void Set(const std::vector<Letter>& letters, const Setting& setting);

    Vec2 size() const { return size_; }
    /// Less the air above the first line and below the last.
    float InkHeight() const { return size_.y - air_; }
    /// A word was too long for a line of its own.
    bool SplitsAWord() const { return splitsAWord_; }
    /// The text of each line.
    std::vector<std::string> Lines() const;
    /// Where the letter with that index begins, or the last one ends.
    float PenX(size_t index) const;

    /// Glyphs are rasterised for `detail` canvas units to the block's unit, and are sharpest when that is the map's
    /// scale.
    void Draw(DrawList& list, Affine toScreen, float detail, const TextPaint& paint) const;
    /// Starts fetching from memory what Draw reads of the glyphs, ahead of drawing many blocks.
    void FetchStamps() const;

private:
    struct Placed {
        Letter letter;
        Vec2 pen{0};
        float advance = 0;
    };
    /// A glyph as drawing reads it: a label is drawn in every frame, and its glyphs are rarely in the cache.
    struct Stamp {
        /// Held by `pictures_`.
        const Sprite* sprite;
        Rect bounds;
        /// kOutline, kTextColor, or from kOwnColors on, a colour of `ownColors_`.
        uint32_t paint;
    };
    enum : uint32_t { kOutline, kTextColor, kOwnColors };

    /// The index of the first letter of the next line.
    size_t LineEnd(size_t first, float width);
    void PrepareStamps(float pixelsPerUnit, float outline) const;

    std::vector<Placed> placed_;
    std::vector<size_t> lineStarts_;
    Vec2 size_{0};
    float air_ = 0;
    bool splitsAWord_ = false;
    mutable std::vector<Stamp> stamps_;
    mutable std::vector<SpritePtr> pictures_;
    mutable std::vector<Color> ownColors_;
    mutable std::pair<float, float> stampedFor_;
};

/// The nearest of a few steps, so that text that grows or shrinks is not rasterised anew in every frame.
float DetailStep(float scale);

}  // namespace gf
