#pragma once

#include "presentation/sound/SoundPlayerLoop.h"

namespace gf {

class SoundPlayerBgm : public SoundPlayerLoop {
public:
    /// It plays on, in silence.
    Routine fadeout();
    void fadeIn() { source().SetVolume(0); }
};

}  // namespace gf
