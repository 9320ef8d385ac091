/*
 * Starts a glide from the old ratio to the new one, replacing any still running.
 */
#include "ui/widget/GlidingGauge.h"

#include "engine/canvas/Image.h"
#include "ui/effect/UIObjectManager.h"

namespace gf {
namespace {

constexpr float kGlideSeconds = 1;

}  // namespace

bool GlidingGauge::CalGauge(Component& host, int newVal, int newMaxval) {
    if (newVal == val && newMaxval == maxval) return false;
    // Read before the values change. After Forget it is -1 / -1, or 1, so the glide starts from
    // full.
    const float from = Ratio();
    val = newVal;
    maxval = newMaxval;
    co.Stop();
    co = host.StartRoutine(UIObjectManager::LeapImgFill(bar, from, Ratio(), kGlideSeconds));
    return true;
}

}  // namespace gf
