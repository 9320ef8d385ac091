/*
 * Answers where a world point falls on a canvas and whether something is near enough or in view to
 * be shown. The screen tests divide the camera's pixel position by the screen size, so 0 to 1
 * spans the screen on each axis.
 */
#include "presentation/overhead/UIObjectInfoHelper.h"

#include "core/GameMainController.h"
#include "engine/draw/Camera.h"
#include "field/actor/Player.h"

namespace gf {

// On a canvas 800 wide with its pivot at 0.5, a point three quarters across gives 600 - 400 = 200.
Vec2 UIObjectInfoHelper::WorldToCanvasPosition(Vec2 sizeDelta, Vec2 pivot, const Camera& camera, Vec3 position) {
    const Vec2 viewport = camera.ToScreen(position) / Screen::kBounds.Size();
    return sizeDelta * viewport - sizeDelta * pivot;
}

bool UIObjectInfoHelper::IsCloseToPlayer(const Object& object, float range) {
    const Ref<GameMainController> game = GameMainController::Instance();
    if (!game || !game->CurrentPlayer) return false;
    return Distance(object.localPosition(), game->CurrentPlayer->object().localPosition()) < range;
}

bool UIObjectInfoHelper::IsCloseToPosi(Vec3 VA, Vec3 VB, float& historyRef, float range) {
    historyRef = Distance(VA, VB);
    return historyRef < range;
}

// The depth test is needed because a screen position alone does not tell whether the point lies
// behind the camera.
bool UIObjectInfoHelper::IsVisibleToCamera(const Object& object) {
    constexpr float kMargin = 0.1f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || object.position().z < camera->object().position().z) return false;
    const Vec2 viewport = camera->ToScreen(object.position()) / Screen::kBounds.Size();
    return std::min(viewport.x, viewport.y) >= -kMargin && std::max(viewport.x, viewport.y) <= 1 + kMargin;
}

}  // namespace gf
