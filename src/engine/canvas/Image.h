#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// Draws a sprite over its box; one with a border is nine-sliced.
class Image : public Graphic {
public:
    /// `clock` sweeps clockwise from the top.
    MEMBER_ENUM(FillFrom, left, right, bottom, top, clock);

    void SetSprite(SpritePtr shown) { sprite = std::move(shown); }
    /// The sprite's own size on a canvas: a unit to each unit of its drawing.
    Vec2 NaturalSize() const;

    /// Without one nothing is drawn, unless the image is `plain`: a rectangle of its colour.
    SpritePtr sprite;
    bool plain = false;
    /// How much of it shows, from 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::left;
    bool keepAspect = false;
    bool tiled = false;
    /// Scales the borders, or the tiles.
    float detail = 1;
    bool additive = false;
    bool takesPointer = true;

    FIELDS_WITH_BASE(Graphic, sprite, plain, fill, fillFrom, keepAspect, tiled, detail, additive, takesPointer)

    bool IsSolid() const override { return takesPointer && (sprite || plain); }
    void Draw(DrawList& list, const ShownBox& shown) override;
};

}  // namespace gf
