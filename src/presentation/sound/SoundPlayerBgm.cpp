/*
 * Fades one tune out from whatever level its source has now.
 */
#include "presentation/sound/SoundPlayerBgm.h"

#include "engine/object/Clock.h"

namespace gf {
namespace {

// Half the way per second, so a fade lasts two seconds.
constexpr float kFadeOutPerSecond = 0.5f;

}  // namespace

Routine SoundPlayerBgm::fadeout() {
    const float start = source().volume();
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * kFadeOutPerSecond;
        source().SetVolume(Lerp(start, 0.f, t));
        co_await NextFrame();
    }
}

}  // namespace gf
