/*
 * Plays effects as one-shots, so a new one does not cut off the last.
 */
#include "presentation/sound/SoundPlayerSe.h"

namespace gf {

void SoundPlayerSe::PlayAudioClip(const AudioClipPtr& clip, float volume) {
    source().PlayOneShot(clip, volume);
    // Replaces the level the sound core recorded just before with the one actually used.
    vol = volume;
}

}  // namespace gf
