#include "engine/draw/Camera.h"

#include <ranges>

namespace gf {
namespace {

std::vector<Camera*> gEnabled;

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : gEnabled | std::views::reverse) {
        if (camera->drawsWorld) return camera;
    }
    return nullptr;
}

Affine Camera::WorldToScreen() const {
    const float zoom = Screen::kHeight / (2 * size);
    return {{zoom, 0}, {0, zoom}, Screen::kBounds.Center() - Vec2(object().position()) * zoom};
}

Vec2 Camera::ToWorld(Vec2 screenPoint) const {
    const Affine map = WorldToScreen();
    return (screenPoint - map.origin) / map.xAxis.x;
}

Rect Camera::View() const { return Rect::FromCorners(ToWorld(Screen::kBounds.Min()), ToWorld(Screen::kBounds.Max())); }

void Camera::OnEnable() { gEnabled.push_back(this); }
void Camera::OnDisable() { std::erase(gEnabled, this); }

}  // namespace gf
