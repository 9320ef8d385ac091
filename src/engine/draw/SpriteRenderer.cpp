/*
 * Shows a sprite once or, when tiledSize is set, repeated over that area. EachPart cuts the area
 * into parts, each with the portion of the sprite that it shows; Draw sends them to the list or
 * through the lens, and PlaceInWorld gathers them as pieces. PlaceInWorld also records the look
 * that ChangedSincePlaced compares, so a new field that alters the look belongs in both.
 */
#include "engine/draw/SpriteRenderer.h"

namespace gf {

Rect SpriteRenderer::LocalBounds() const {
    if (tiledSize == Vec2(0)) return sprite->LocalBounds();
    // Keeps the pivot at the origin: a pivot of (0.5, 0) and a size of 4 by 2 span x from -2 to 2
    // and y from 0 to 2.
    return Rect::FromCorners(-sprite->pivot * tiledSize, (1.f - sprite->pivot) * tiledSize);
}

Affine SpriteRenderer::SpriteToWorld() const {
    Affine map = LocalToWorld();
    if (flipX) map.xAxis = -map.xAxis;
    return map;
}

Vec3 SpriteRenderer::SpriteDepth() const {
    Vec3 depth = LocalDepth();
    if (flipX) depth.x = -depth.x;
    return depth;
}

bool SpriteRenderer::MayShowIn(const Rect& visible) const {
    // The sprite is tested first because LocalBounds dereferences it.
    return sprite && color.a > 0 && SpriteToWorld().Around(LocalBounds()).Overlaps(visible);
}

template <class Add>
void SpriteRenderer::EachPart(Add add) const {
    const Rect bounds = LocalBounds();
    if (tiledSize == Vec2(0)) return add(bounds, DrawList::kWholeSprite);

    // Starting up to one tile early leaves no gap at the edge: a scroll of 1.25 shifts by a
    // quarter of a tile, and -0.25 by three quarters.
    const Vec2 tile = sprite->LocalBounds().Size(), start = bounds.Min() - glm::fract(scroll) * tile;
    for (float y = start.y; y < bounds.Max().y; y += tile.y) {
        for (float x = start.x; x < bounds.Max().x; x += tile.x) {
            const Rect part = Rect{x, y, tile.x, tile.y}.Intersection(bounds);
            add(part, Rect::FromCorners((part.Min() - Vec2(x, y)) / tile, (part.Max() - Vec2(x, y)) / tile));
        }
    }
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const {
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    if (view.lens) {
        const Affine toWorld = SpriteToWorld();
        const Vec3 depth = SpriteDepth();
        return EachPart([&](const Rect& part, const Rect& source) {
            WorldPiece{sprite.get(), toWorld, part, source, color, blend, depth}.Draw(list, view);
        });
    }
    const Affine toScreen = view.toScreen * SpriteToWorld();
    EachPart([&](const Rect& part, const Rect& source) { list.Add(*sprite, toScreen, part, color, source, blend); });
}

Rect SpriteRenderer::PlaceInWorld(std::vector<WorldPiece>& pieces) const {
    // Recorded before the early return, so that a hidden sprite which gains colour later counts as
    // changed.
    placed_ = {sprite, color, flipX, additive, tiledSize, scroll};
    if (!sprite || color.a <= 0) return {};
    const Affine toWorld = SpriteToWorld();
    const Vec3 depth = SpriteDepth();
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    EachPart([&](const Rect& part, const Rect& source) {
        pieces.push_back({sprite.get(), toWorld, part, source, color, blend, depth});
    });
    return toWorld.Around(LocalBounds());
}

bool SpriteRenderer::ChangedSincePlaced() const {
    const Look& p = placed_;
    return p.sprite != sprite || p.color != color || p.flipX != flipX || p.additive != additive ||
           p.tiledSize != tiledSize || p.scroll != scroll;
}

}  // namespace gf
