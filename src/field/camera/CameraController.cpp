#include "field/camera/CameraController.h"

#include "core/Define.h"
#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/draw/Camera.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"

namespace gf {
namespace {

struct View {
    float size;
    std::array<int, 3> margins;
};
constexpr View kNear{14, {3, 3, 6}}, kFar{24, {8, 8, 12}};

constexpr float kSizePerScale = 10;
constexpr float kWalkingSmoothTime = 1.2f;

}  // namespace

void CameraController::OnStart() {
    cam = object().Get<Camera>();
    cam->size = scale * kSizePerScale;
    StartRoutine(InitCamera());
}

Routine CameraController::InitCamera() {
    co_await WaitUntil([] { return Define::MAPSIZE != 0 && GameMainController::ReadyPlayer(); });
    maincharacter = GameMainController::ReadyPlayer()->object();
    SwitchMode();
    object().SetPosition(Goal());
    velocity = Vec3(0);
    loaded = true;
}

void CameraController::UpdateMe() {
    if (maincharacter) {
        object().SetPosition(SmoothDamp(object().position(), Goal(), velocity, smoothTime_, Clock::Delta()));
    } else if (std::exchange(loaded, false)) {
        StartRoutine(InitCamera());
    }
}

Vec3 CameraController::Goal() const { return RestingPlace(maincharacter->position()); }

Vec3 CameraController::RestingPlace(Vec3 followed) const {
    const auto [side, bottom, top] = clamp;
    return {Clamp<float>(followed.x, side, Define::MAPSIZE - side),
            Clamp<float>(followed.y, bottom, Define::MAPSIZE - top), object().position().z};
}

void CameraController::SwitchMode() {
    const bool isNear = PlayingDataSaveManager::Instance()->pData.ZoomOn || MapData::Instance()->IsInnerTown();
    const View& view = isNear ? kNear : kFar;
    clamp = view.margins;
    cam->size = camfixSize = view.size;
}

void CameraController::SetPlayerSpeed(float) { smoothTime_ = kWalkingSmoothTime; }

}  // namespace gf
