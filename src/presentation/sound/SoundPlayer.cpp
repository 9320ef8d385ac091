/*
 * Sets the pitch and hands the clip to the kind of player at hand.
 */
#include "presentation/sound/SoundPlayer.h"

namespace gf {

void SoundPlayer::Play(const SoundData& data, float volume, float newPitch) {
    ChangePitch(newPitch);
    PlayAudioClip(data.data(), volume);
}

void SoundPlayer::Stop() {
    source_->Stop();
    // A looping player counts as free only once its clip is cleared.
    source_->clip = nullptr;
}

}  // namespace gf
