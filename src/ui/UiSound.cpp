#include "ui/UiSound.h"

#include "presentation/sound/Sound.h"

namespace gf {

void PlayUiSound(std::string_view name) {
    const SE_UI effect = ParseEnum<SE_UI>(name).value_or(SE_UI::NONE);
    const Ref<Sound> sound = Sound::Instance();
    if (effect != SE_UI::NONE && sound && sound->IsInitSound) sound->PlaySe(effect);
}

}  // namespace gf
