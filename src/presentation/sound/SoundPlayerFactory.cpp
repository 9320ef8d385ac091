/*
 * Builds each player on a child object of the given root. The type must match its pool, because
 * the sound core casts tune and ambient players back to their own classes.
 */
#include "presentation/sound/SoundPlayerFactory.h"

#include "presentation/sound/SoundPlayerAMB.h"
#include "presentation/sound/SoundPlayerBgm.h"
#include "presentation/sound/SoundPlayerSe.h"

namespace gf {

Ref<SoundPlayer> SoundPlayerFactory::Create(Ref<Object> root, eSoundType type) {
    switch (type) {
        case eSoundType::SE: return Object::Create("SoundPlayerSe", root)->Add<SoundPlayerSe>();
        case eSoundType::BGM: return Object::Create("SoundPlayerBgm", root)->Add<SoundPlayerBgm>();
        default: return Object::Create("SoundPlayerAmb", root)->Add<SoundPlayerAMB>();
    }
}

}  // namespace gf
