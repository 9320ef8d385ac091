#pragma once

#include <array>

#include "core/ILoadComplete.h"
#include "core/MonoSingleton.h"
#include "core/loop/CorutineManager.h"
#include "engine/FreshStart.h"
#include "engine/draw/Blur.h"
#include "engine/draw/Camera.h"

namespace gf {

class GroundGenerate;

/// Trails the main character, and stops at the edges of the map. Beside its own orthographic camera it carries a
/// perspective one that draws the leaning scenery, placed so that the two see the ground where obstacles stand alike.
class CameraController : public Updated<MonoSingleton<CameraController>>, public ILoadComplete {
public:
    /// Half the height of the view, which is also how far things are shown. It outlasts the scene.
    static inline float camfixSize = 10;
    static inline const KeptForGood keptForGood_{[] { camfixSize = 10; }};

    void UpdateMe() override;
    bool IsLoadComplete() override { return loaded; }

    /// Takes the near view indoors and with the zoom option, and otherwise the far one.
    void SwitchMode();
    /// Once the character has walked, the camera lags a little more, whatever the speed.
    void SetPlayerSpeed(float sp);
    float smoothTime() const { return smoothTime_; }
    /// Where it comes to rest while it follows something that stands there.
    Vec3 RestingPlace(Vec3 followed) const;

    /// The softening of the perspective camera, which the start switches off.
    Ref<Blur> Camera3D;
    Ref<Camera> Camera3D_C;
    float scale = 1;
    FIELDS(Camera3D, Camera3D_C, scale)

protected:
    void OnStart() override { StartRoutine(Start()); }

private:
    Routine Start();
    Routine InitCamera();
    Vec3 Goal() const;
    /// Puts the perspective camera as far from the ground as makes it show the ground at the orthographic one's size.
    void PlaceCamera3D();

    /// Leans its obstacles for where the perspective camera stands.
    void LeanScenery();

    bool loaded = false;
    Ref<Object> maincharacter;
    Ref<GroundGenerate> ground_;
    Ref<Camera> cam;
    /// How far it keeps from the map's sides, bottom and top.
    std::array<int, 3> clamp{};
    float smoothTime_ = 0.9f;
    Vec3 velocity{0};
};

}  // namespace gf
