/*
 * Answers from a table kept by instance id, and measures an object anew only once its last answer
 * has run out.
 */
#include "field/map/culling/ActiveObjectManager.h"

#include "field/camera/CameraController.h"
#include "field/map/culling/HideGameObjectReference.h"
#include "presentation/overhead/UIObjectInfoHelper.h"

namespace gf {
namespace {

constexpr float kShortestWait = 1;
constexpr float kWaitPerUnit = 0.25f;

}  // namespace

bool ActiveObjectManager::CheckActive(HideGameObjectReference& g, float currTime, Vec3 playerPosi) {
    if (!isReady) return false;
    activedata& last = timeList[g.InstanceId()];
    // The wait grows with the last distance: 20 units away gives 20 * 0.25 + 1 = 6 seconds. A new
    // entry has distance 0 and time -1, so it is checked at once.
    if (currTime - last.t > last.lastDisTance * kWaitPerUnit + kShortestWait) {
        last.t = currTime;
        g.LastCheckDistance = last.lastDisTance;
        last.v = UIObjectInfoHelper::IsCloseToPosi(g.object().position(), playerPosi, last.lastDisTance,
                                                   CameraController::camfixSize);
    }
    return last.v;
}

}  // namespace gf
