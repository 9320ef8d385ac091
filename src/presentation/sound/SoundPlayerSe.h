#pragma once

#include "presentation/sound/SoundPlayer.h"

namespace gf {

/// Effects overlap on one source, so it is always free, and stopping it stops them all.
class SoundPlayerSe : public SoundPlayer {
public:
    void PlayAudioClip(const AudioClipPtr& clip, float volume) override;
    bool IsFree() const override { return true; }
};

}  // namespace gf
