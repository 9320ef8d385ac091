#pragma once

#include "engine/assets/Sprite.h"

/// The one typeface, in two weights, with a second one behind it for the characters that it lacks.
namespace gf::Font {

/// A glyph can be drawn at this many positions within a pixel, which keeps the spacing of small text even.
inline constexpr int kPhases = 2;

struct GlyphRequest {
    char32_t character = 0;
    bool bold = false;
    /// In pixels.
    float size = 0;
    /// How far the shape is grown on every side, in pixels, to serve as an outline.
    float spread = 0;
    int phase = 0;
};

/// A white picture, and where it lies in pixels from the pen on the baseline. A blank has no sprite.
struct Glyph {
    SpritePtr sprite;
    Rect bounds;
};

/// How far the pen moves at a size of 1. The same at every window size, so text always breaks in the same places.
float Advance(char32_t character, bool bold);
const Glyph& Rasterise(const GlyphRequest& request);

}  // namespace gf::Font
