/*
 * Declares the one function that makes players for the sound core's pools.
 */
#pragma once

#include "presentation/sound/SoundPlayer.h"

namespace gf::SoundPlayerFactory {

Ref<SoundPlayer> Create(Ref<Object> root, eSoundType type);

}  // namespace gf::SoundPlayerFactory
