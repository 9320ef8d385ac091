#pragma once

#include "presentation/sound/SoundPlayerLoop.h"

namespace gf {

class SoundPlayerAMB : public SoundPlayerLoop {
public:
    /// Stops at 0 or less.
    void SetVol(float volume);
};

}  // namespace gf
