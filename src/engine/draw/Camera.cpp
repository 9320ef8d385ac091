/*
 * Keeps the enabled cameras in the order they were enabled, so Main and Perspective search from
 * the back, and maps points between world and screen. An orthographic camera uses one affine map
 * and its inverse; a perspective one uses a Lens built afresh from its object's matrix at each
 * call.
 */
#include "engine/draw/Camera.h"

#include <glm/gtc/matrix_inverse.hpp>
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

Ref<Camera> Camera::Perspective() {
    for (Camera* camera : gEnabled | std::views::reverse) {
        if (camera->perspective) return camera;
    }
    return Main();
}

Lens Camera::lens() const { return Lens::Looking(object().WorldMatrix(), fieldOfView, nearClip, farClip); }

Affine Camera::WorldToScreen() const {
    const Vec2 centre = Screen::kBounds.Center(), at(object().position());
    if (!perspective) {
        // The view is twice `size` high and fills the screen's height: at size 10, 20 world units
        // do.
        const float zoom = Screen::kHeight / (2 * size);
        return {{zoom, 0}, {0, zoom}, centre - at * zoom};
    }
    // As the plane z = 0 looks from straight in front at the camera's distance from it.
    const float depth = std::abs(object().position().z);
    // At depth 0 there is no finite zoom, and 0 puts all points at the centre instead of dividing
    // by zero.
    const float zoom = depth > 0 ? lens().focal / depth : 0;
    return {{zoom, 0}, {0, zoom}, centre - at * zoom};
}

std::optional<Vec2> Camera::Project(Vec3 worldPoint) const {
    if (!perspective) return ToScreen(Vec2(worldPoint));
    return lens().ToScreen(worldPoint);
}

Vec2 Camera::ToWorld(Vec2 screenPoint) const {
    if (!perspective) {
        const Affine map = WorldToScreen();
        // Both axes have the same zoom and nothing is turned, so one division undoes the map.
        return (screenPoint - map.origin) / map.xAxis.x;
    }
    // Along the ray through that point, to where it meets the plane; the point under the camera when it never does.
    const Lens seen = lens();
    const glm::mat4 eyeToWorld = glm::affineInverse(seen.worldToEye());
    const Vec3 from(eyeToWorld[3]);
    // The last 0 makes this a direction, which the camera's position does not shift.
    const Vec3 way(eyeToWorld * glm::vec4((screenPoint - seen.centre) / seen.focal, 1, 0));
    // From z = -10, a way.z of 1 meets the plane after 10 steps; a way.z of -1 gives -10, a plane
    // behind the camera.
    if (way.z == 0 || -from.z / way.z < 0) return Vec2(from);
    return Vec2(from + way * (-from.z / way.z));
}

Rect Camera::View() const {
    if (perspective) return lens().Footprint();
    return Rect::FromCorners(ToWorld(Screen::kBounds.Min()), ToWorld(Screen::kBounds.Max()));
}

void Camera::OnEnable() { gEnabled.push_back(this); }
void Camera::OnDisable() { std::erase(gEnabled, this); }

}  // namespace gf
