/*
 * Starts a clip as an endless loop; holding the clip marks the player busy.
 */
#include "presentation/sound/SoundPlayerLoop.h"

namespace gf {

void SoundPlayerLoop::PlayAudioClip(const AudioClipPtr& clip, float volume) {
    source().SetVolume(volume);
    source().clip = clip;
    source().loop = true;
    source().Play();
}

}  // namespace gf
