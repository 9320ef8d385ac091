/*
 * Shows one of two artworks by the stored preference "lastsetlang", or the English one when
 * nothing is stored.
 */
#include "core/title/SplashCanvas.h"

#include "core/GlobalEnum.h"
#include "engine/device/Device.h"

namespace gf {

void SplashCanvas::OnStart() {
    const auto language = static_cast<LANGUAGE>(Device::GetPreference("lastsetlang", static_cast<int>(LANGUAGE::ENG)));
    jap->SetActive(language == LANGUAGE::JPN);
    eng->SetActive(language == LANGUAGE::ENG);
}

}  // namespace gf
