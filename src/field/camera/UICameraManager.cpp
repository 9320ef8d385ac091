/*
 * Sets the camera's size once, at start: a scale of 1 gives 10.
 */
#include "field/camera/UICameraManager.h"

namespace gf {
namespace {

constexpr float kSizePerScale = 10;

}  // namespace

void UICameraManager::OnStart() {
    cam = object().Get<Camera>();
    if (cam) cam->size = scale * kSizePerScale;
}

}  // namespace gf
