#include "presentation/overhead/UIObjectInfoHelper.h"

#include "core/GameMainController.h"
#include "engine/draw/Camera.h"
#include "field/actor/Player.h"

namespace gf {

Vec2 UIObjectInfoHelper::WorldToCanvasPosition(Vec2 sizeDelta, Vec2 pivot, const Camera& camera, Vec3 position) {
    const Vec2 viewport = camera.ToScreen(position) / Screen::kBounds.Size();
    return sizeDelta * viewport - sizeDelta * pivot;
}

bool UIObjectInfoHelper::IsCloseToPlayer(const Object& object, float range) {
    const Ref<GameMainController> game = GameMainController::Instance();
    if (!game || !game->CurrentPlayer) return false;
    return Distance(object.localPosition(), game->CurrentPlayer->object().localPosition()) < range;
}

}  // namespace gf
