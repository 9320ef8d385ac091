#pragma once

#include "engine/object/Object.h"

namespace gf {

class Camera;

namespace UIObjectInfoHelper {

/// Where a world point lies on a canvas of that size, measured from its pivot.
Vec2 WorldToCanvasPosition(Vec2 sizeDelta, Vec2 pivot, const Camera& camera, Vec3 position);
/// False without a main character.
bool IsCloseToPlayer(const Object& object, float range);
/// Leaves the distance in `historyRef`.
bool IsCloseToPosi(Vec3 VA, Vec3 VB, float& historyRef, float range);
/// Within the main camera's view, or up to a tenth of its size outside.
bool IsVisibleToCamera(const Object& object);

}  // namespace UIObjectInfoHelper
}  // namespace gf
