#include "field/camera/CameraController.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/GroundGenerate.h"
#include "field/map/MapData.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

struct View {
    float size;
    std::array<int, 3> margins;
    /// Of the perspective camera.
    float fieldOfView;
};
// At a map's top the far camera stops low enough that the pads along that edge show below the quest tracker.
constexpr View kNear{14, {3, 3, 6}, 80}, kFar{24, {8, 8, 9}, 110};

constexpr float kSizePerScale = 10;
constexpr float kWalkingSmoothTime = 1.2f;
/// How far behind the ground the perspective camera still sees.
constexpr float kBehindGround = 1;

}  // namespace

Routine CameraController::Start() {
    // The overlay's canvas is seen through this scene's UI camera, and its own one rests.
    if (const Ref<GlobalMenuManager> overlay = GlobalMenuManager::Instance()) {
        const Ref<ObjectPart> parts = ExClass::Parts(overlay->object());
        const Ref<Object> uiCamera = Object::FindActive("UICamera");
        if (const Ref<Canvas> canvas = parts->Get<Canvas>("global_ui_canvas"); canvas && uiCamera) {
            canvas->worldCamera = uiCamera->Get<Camera>();
        }
        if (const Ref<Object> own = parts->Get("global_ui_camera")) own->SetActive(false);
    }
    cam = object().Get<Camera>();
    cam->size = scale * kSizePerScale;
    co_await InitCamera();
    if (Camera3D) Camera3D->SetEnabled(false);
}

Routine CameraController::InitCamera() {
    co_await WaitUntil([] { return Define::MAPSIZE != 0 && GameMainController::ReadyPlayer(); });
    maincharacter = GameMainController::ReadyPlayer()->object();
    ground_ = Object::FindComponent<GroundGenerate>();
    SwitchMode();
    object().SetPosition(Goal());
    velocity = Vec3(0);
    LeanScenery();
    loaded = true;
}

void CameraController::UpdateMe() {
    if (maincharacter) {
        object().SetPosition(SmoothDamp(object().position(), Goal(), velocity, smoothTime_, Clock::Delta()));
        LeanScenery();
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
    if (Camera3D_C) Camera3D_C->fieldOfView = view.fieldOfView;
    cam->size = camfixSize = view.size;
    PlaceCamera3D();
}

void CameraController::PlaceCamera3D() {
    if (!Camera3D_C) return;
    const float distance = Camera3D_C->lens().DistanceShowing(cam->size);
    const float z = GroundGenerate::kObstacleDepth - distance - object().position().z;
    Camera3D_C->object().SetLocalPosition({0, 0, z});
    // Nothing that it draws lies behind the ground, and the culling takes in all that lies before the far plane.
    Camera3D_C->farClip = distance + kBehindGround;
}

void CameraController::LeanScenery() {
    if (ground_ && Camera3D_C) ground_->lean.Follow(*Camera3D_C);
}

void CameraController::SetPlayerSpeed(float) { smoothTime_ = kWalkingSmoothTime; }

}  // namespace gf
