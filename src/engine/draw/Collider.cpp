/*
 * Finds what lies under a world point by testing all colliders, with no index to keep up to date.
 */
#include "engine/draw/Collider.h"

#include <algorithm>

#include "engine/draw/DrawList.h"

namespace gf {

Rect Collider::WorldBounds() const {
    // The result is upright even when the object is turned, so a square turned by 45 degrees also
    // takes hits beyond its edges, in the corners around it.
    return Affine::Flatten(object().WorldMatrix()).Around(Rect::FromCorners(offset - size / 2.f, offset + size / 2.f));
}

std::vector<Ref<Object>> Collider::PickAll(Vec2 worldPoint, std::string_view tag) {
    std::vector<Ref<Collider>> hits = Object::FindComponents<Collider>();
    std::erase_if(hits, [&](Ref<Collider> collider) {
        return !collider->enabled() || (!tag.empty() && collider->object().tag() != tag) ||
               !collider->WorldBounds().Contains(worldPoint);
    });
    // Nearest centre first, which decides what Pick returns; the stable sort keeps ties in the
    // order found.
    std::ranges::stable_sort(hits, {},
                             [&](Ref<Collider> hit) { return Distance(hit->WorldBounds().Center(), worldPoint); });
    std::vector<Ref<Object>> objects;
    for (const Ref<Collider>& hit : hits) objects.push_back(hit->object());
    return objects;
}

Ref<Object> Collider::Pick(Vec2 worldPoint, std::string_view tag) {
    const std::vector<Ref<Object>> hits = PickAll(worldPoint, tag);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace gf
