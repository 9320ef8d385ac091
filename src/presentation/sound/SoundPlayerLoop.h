#pragma once

#include "presentation/sound/SoundPlayer.h"

namespace gf {

/// Busy from Play until Stop, however low its volume.
class SoundPlayerLoop : public SoundPlayer {
public:
    void PlayAudioClip(const AudioClipPtr& clip, float volume) override;
    bool IsFree() const override { return !source().clip; }
};

}  // namespace gf
