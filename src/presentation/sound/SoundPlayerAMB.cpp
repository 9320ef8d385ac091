/*
 * Re-levels a loop, and at silence stops it to free its track.
 */
#include "presentation/sound/SoundPlayerAMB.h"

namespace gf {

void SoundPlayerAMB::SetVol(float volume) {
    source().SetVolume(volume);
    if (volume <= 0) Stop();
}

}  // namespace gf
