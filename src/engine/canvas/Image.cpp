/*
 * Draws a sprite or a plain rectangle into a box in one of four ways: swept like a clock hand,
 * tiled, as one piece or nine-sliced. Draw settles the rectangle, tint and filled part, packs them
 * into a Brush and takes the first way that applies. Slices and Tiles work out places for the full
 * rectangle and leave the cutting to Piece, so a partly filled image is cut off, not squeezed.
 */
#include "engine/canvas/Image.h"

#include <cmath>

namespace gf {
namespace {

/// Canvas units to a sprite's world unit.
constexpr float kSpriteUnit = 100;
// Tiles steps by at least this much; a step of 0, as from a detail of 0, would never end its
// loops.
constexpr float kSmallestTile = 2;

/// Draws pieces of one sprite, each cut to the part of the box that shows.
struct Brush {
    DrawList& list;
    const Sprite& sprite;
    const Affine& toScreen;
    Color tint;
    Blend blend;
    Rect showing;

    void Piece(const Rect& place, const Rect& source = DrawList::kWholeSprite) const {
        const Rect part = place.Intersection(showing);
        if (part.width <= 0 || part.height <= 0) return;
        // Cuts the source in step with the place: if the left 4 of 10 units show, the piece takes
        // the source from 0 to 0.4.
        const Vec2 ratio = source.Size() / place.Size(), low = source.Min() + (part.Min() - place.Min()) * ratio;
        list.Add(sprite, toScreen, part, tint, {low.x, low.y, part.width * ratio.x, part.height * ratio.y}, blend);
    }

    void Slices(const Rect& rect, float unitsPerPixel) const {
        const Vec2 low(sprite.border[0], sprite.border[1]), high(sprite.border[2], sprite.border[3]);
        float scale = unitsPerPixel;
        for (const int axis : {0, 1}) {  // In a small box the corners shrink and keep their shape.
            // Borders of 20 and 20 pixels in a box 30 wide, at one unit a pixel, give 0.75: two
            // corners of 15 with nothing left between them.
            if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
        }
        const Vec2 pixels = sprite.area().Size();
        const Vec2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
        const Vec2 sourceCuts[] = {Vec2(0), low / pixels, 1.f - high / pixels, Vec2(1)};
        const auto cell = [](const Vec2* at, int x, int y) {
            return Rect{at[x].x, at[y].y, at[x + 1].x - at[x].x, at[y + 1].y - at[y].y};
        };
        for (int i = 0; i < 9; ++i) Piece(cell(cuts, i % 3, i / 3), cell(sourceCuts, i % 3, i / 3));
    }

    void Tiles(const Rect& rect, Vec2 tile) const {
        // Starts at the top left; the last row and column may stick out, and Piece trims them.
        for (float y = rect.Max().y; y > rect.y; y -= tile.y) {
            for (float x = rect.x; x < rect.Max().x; x += tile.x) Piece({x, y - tile.y, tile.x, tile.y});
        }
    }

    /// A fan of up to eight triangles around the middle.
    void Sweep(const Rect& rect, float share) const {
        const auto rim = [](float eighths) {
            const Vec2 direction(std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4));
            // Dividing by the larger component moves the point from the circle out to the square's
            // edge: 0 gives the middle of the top, 1 the top right corner.
            return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        };
        for (float from = 0; from < share * 8; ++from) {
            // A share of 0.3 is 2.4 eighths: two full triangles and one of 0.4. Repeating the last
            // corner makes a triangle of four corners.
            const Corners source{Vec2(0.5f), rim(std::min(from + 1, share * 8)), rim(from), rim(from)};
            Corners screen;
            for (size_t i = 0; i < screen.size(); ++i) screen[i] = toScreen.Apply(rect.Min() + source[i] * rect.Size());
            list.Add(sprite, screen, source, tint, blend);
        }
    }
};

Rect FilledPart(Rect rect, Image::FillFrom from, float share) {
    using enum Image::FillFrom;
    // A width of 100 at a share of 0.3 from the right moves x by 70 and leaves 30.
    if (from == right) rect.x += rect.width * (1 - share);
    if (from == top) rect.y += rect.height * (1 - share);
    (from == left || from == right ? rect.width : rect.height) *= share;
    return rect;
}

}  // namespace

Vec2 Image::NaturalSize() const { return sprite ? sprite->LocalBounds().Size() * kSpriteUnit : Vec2(0); }

void Image::Draw(DrawList& list, const ShownBox& shown) {
    if ((!sprite && !plain) || color.a <= 0 || !shown.ScreenRect().Overlaps(shown.clip)) return;
    Rect rect = shown.box->lastRect();
    if (sprite && keepAspect) {
        const Vec2 pixels = sprite->area().Size();
        const Vec2 half = pixels * std::min(rect.width / pixels.x, rect.height / pixels.y) / 2.f;
        rect = Rect::FromCorners(rect.Center() - half, rect.Center() + half);
    }
    const float share = Clamp01(fill);
    const Brush brush{list,
                      sprite ? *sprite : *Sprite::White(),
                      shown.toScreen,
                      color.WithAlpha(Clamp01(color.a) * shown.alpha),
                      additive ? Blend::Additive : Blend::Normal,
                      FilledPart(rect, fillFrom, share)};
    // Comes first, so a partial clock fill ignores tiling and borders.
    if (fillFrom == FillFrom::clock && share < 1) return brush.Sweep(rect, share);
    if (sprite && tiled) return brush.Tiles(rect, glm::max(NaturalSize() * detail, kSmallestTile));
    if (brush.sprite.border == std::array<float, 4>{}) return brush.Piece(rect);
    brush.Slices(rect, detail * kSpriteUnit / sprite->pixelsPerUnit);
}

}  // namespace gf
