#pragma once

#include "online/patch/AssetLoader.h"
#include "online/patch/PatchManager.h"
#include "presentation/sound/Sound.h"
#include "support/LaunchObject.h"

namespace gf {

/// A launch object on which Sound and SpriteStore work. Icons need SpriteStore's InitIE, and effects InitSound.
inline Ref<Object> MakeLaunchObjectWithAssets() {
    const Ref<Object> launch = MakeLaunchObject();
    launch->Add<Sound>();
    launch->Add<PatchManager>();
    launch->Add<AssetLoader>();
    return launch;
}

}  // namespace gf
