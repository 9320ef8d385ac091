#pragma once

#include "engine/draw/Drawable.h"

namespace gf {

/// Shows one sprite at its object.
class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    Color color = kWhite;
    bool flipX = false;
    bool additive = false;
    /// When set, the sprite is repeated over an area of this size.
    Vec2 tiledSize{0};
    /// Shifts the repeated picture; 1 is one whole sprite.
    Vec2 scroll{0};

    FIELDS_WITH_BASE(Drawable, sprite, color, flipX, additive, tiledSize, scroll)

protected:
    bool MayShowIn(const Rect& visible) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    Rect LocalBounds() const;
    Affine SpriteToWorld() const;
};

}  // namespace gf
