#include "engine/draw/SpriteRenderer.h"

namespace gf {

Rect SpriteRenderer::LocalBounds() const {
    if (tiledSize == Vec2(0)) return sprite->LocalBounds();
    return Rect::FromCorners(-sprite->pivot * tiledSize, (1.f - sprite->pivot) * tiledSize);
}

Affine SpriteRenderer::SpriteToWorld() const {
    Affine map = LocalToWorld();
    if (flipX) map.xAxis = -map.xAxis;
    return map;
}

bool SpriteRenderer::MayShowIn(const Rect& visible) const {
    return sprite && color.a > 0 && SpriteToWorld().Around(LocalBounds()).Overlaps(visible);
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const {
    const Affine toScreen = view.toScreen * SpriteToWorld();
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    const Rect bounds = LocalBounds();
    if (tiledSize == Vec2(0)) return list.Add(*sprite, toScreen, bounds, color, DrawList::kWholeSprite, blend);

    const Vec2 tile = sprite->LocalBounds().Size(), start = bounds.Min() - glm::fract(scroll) * tile;
    for (float y = start.y; y < bounds.Max().y; y += tile.y) {
        for (float x = start.x; x < bounds.Max().x; x += tile.x) {
            const Rect part = Rect{x, y, tile.x, tile.y}.Intersection(bounds);
            const Rect source = Rect::FromCorners((part.Min() - Vec2(x, y)) / tile, (part.Max() - Vec2(x, y)) / tile);
            list.Add(*sprite, toScreen, part, color, source, blend);
        }
    }
}

}  // namespace gf
