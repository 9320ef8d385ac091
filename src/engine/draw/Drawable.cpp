/*
 * Keeps a drawable's entry in WorldPass in step with its state, and turns kept pieces into quads.
 * Enabling enlists it and disabling unlists it. A new parent, stillness or blankness sets its flag
 * first, then takes a listed drawable off and enlists it afresh, so that Enlist meets the new
 * state.
 */
#include "engine/draw/Drawable.h"

#include <typeinfo>

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/WorldPass.h"

namespace gf {
namespace {

/// Canvas has no subclasses, so that comparing types finds it among many components far faster than a cast would: an
/// effect's emitters all look when it starts.
bool IsOnCanvas(const Object& object) {
    // The search starts at the object itself, and a doomed canvas does not count.
    for (const Object* at = &object; at; at = at->parent().Get()) {
        for (const auto& owned : at->components()) {
            const Component& component = *owned;
            if (typeid(component) == typeid(Canvas) && !component.IsDoomed()) return true;
        }
    }
    return false;
}

}  // namespace

std::array<DeepCorner, 4> WorldPiece::DeepCorners() const {
    std::array<DeepCorner, 4> corners;
    const Vec2 lows = local.Min(), highs = local.Max(), from = source.Min(), to = source.Max();
    const Vec2 at[] = {lows, {highs.x, lows.y}, highs, {lows.x, highs.y}};
    const Vec2 shows[] = {from, {to.x, from.y}, to, {from.x, to.y}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 p = at[i];
        // Depth grows linearly over the piece: with a depth of (0, 1, 5), a corner at local y 0
        // lies at z 5 and one at y 2 at z 7.
        corners[i] = {Vec3(toWorld.Apply(p), depth.z + depth.x * p.x + depth.y * p.y), shows[i]};
    }
    return corners;
}

void WorldPiece::Draw(DrawList& list, const WorldView& view) const {
    if (!view.lens) return list.Add(*sprite, view.toScreen * toWorld, local, tint, source, blend);
    view.lens->Draw(list, *sprite, DeepCorners(), tint, blend);
}

void Drawable::SetStill(bool still) {
    still = still && PlacesInWorld();
    // The flag is stored even while unlisted, so a later OnEnable enlists with it.
    if (std::exchange(still_, still) == still || listed_ == Listed::no) return;
    WorldPass::Unlist(*this);
    WorldPass::Enlist(*this);
}

void Drawable::DrawOnCanvas(DrawList& list, const Affine& toScreen) const {
    // The screen moved back by the origin: an origin of (100, 50) makes it start at (-100, -50).
    const WorldView view{toScreen, {-toScreen.origin.x, -toScreen.origin.y, Screen::kWidth, Screen::kHeight}};
    if (onCanvas_ && enabled() && MayShowIn(view.visible)) Draw(list, view);
}

bool Drawable::IsVisible() const {
    const Ref<Camera> camera = perspective ? Camera::Perspective() : Camera::Main();
    return camera && IsActiveAndEnabled() && MayShowIn(camera->View());
}

void Drawable::SetBlank(bool blank) {
    if (std::exchange(blank_, blank) == blank || listed_ == Listed::no) return;
    WorldPass::Unlist(*this);
    WorldPass::Enlist(*this);
}

void Drawable::OnEnable() {
    onCanvas_ = IsOnCanvas(object());
    WorldPass::Enlist(*this);
}

void Drawable::OnParentChanged() {
    // Comes before the early return because DrawOnCanvas reads it whether or not the drawable is
    // listed.
    onCanvas_ = IsOnCanvas(object());
    if (listed_ == Listed::no) return;
    WorldPass::Unlist(*this);
    WorldPass::Enlist(*this);
}

void Drawable::OnDisable() { WorldPass::Unlist(*this); }

}  // namespace gf
