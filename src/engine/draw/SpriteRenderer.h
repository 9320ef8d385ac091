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
    bool PlacesInWorld() const override { return true; }
    Rect PlaceInWorld(std::vector<WorldPiece>& pieces) const override;
    bool ChangedSincePlaced() const override;

private:
    /// What is drawn of it, but its layer, sorting order and placement.
    struct Look {
        SpritePtr sprite;
        Color color;
        bool flipX, additive;
        Vec2 tiledSize, scroll;
    };

    Rect LocalBounds() const;
    Affine SpriteToWorld() const;
    Vec3 SpriteDepth() const;
    /// Hands each part of the sprite to `add`, with the part of its local bounds and the part of the sprite.
    template <class Add>
    void EachPart(Add add) const;

    /// What the pieces kept for it were worked out from, while it is still.
    mutable Look placed_;
};

}  // namespace gf
