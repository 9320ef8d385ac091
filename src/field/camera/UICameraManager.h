#pragma once

#include "core/MonoSingleton.h"
#include "engine/draw/Camera.h"

namespace gf {

/// Sizes the camera that the game scene's UI is seen through.
class UICameraManager : public MonoSingleton<UICameraManager> {
public:
    float scale = 1;
    FIELDS(scale)

protected:
    void OnStart() override;

private:
    Ref<Camera> cam;
};

}  // namespace gf
