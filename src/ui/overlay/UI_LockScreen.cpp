/*
 * Blocks with a loading or offline text, and with a gauge that stays hidden until SetGauge is
 * called. Opening, closing and each new value stop the running glide first, so two never write the
 * fill together.
 */
#include "ui/overlay/UI_LockScreen.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "online/InternetStatus.h"
#include "ui/effect/UIObjectManager.h"

namespace gf {
namespace {

constexpr const char* toShowText = "Loading...";
constexpr const char* kOfflineText = "No Internet connection";
constexpr float kFillSeconds = 1;

}  // namespace

void UI_LockScreen::InitParts() {
    minAliveTime = 0;
    gauge_group = Part("gauge_group");
    lockGauge = Part<Image>("gauge");
}

Routine UI_LockScreen::InitFn() {
    gaugeCo.Stop();
    gauge_group->SetActive(false);
    // A full bar makes the first lower value drop at once: 0.3 is set directly, and a later 0.7
    // glides up from it.
    lockGauge->fill = 1;
    co_await WaitUntil([] { return InternetStatus::Instance()->IsReady(); });
    Part<Label>("text")->SetText(InternetStatus::Instance()->IsOnline() ? toShowText : kOfflineText);
}

void UI_LockScreen::SetGauge(float setTo) {
    gauge_group->SetActive(true);
    gaugeCo.Stop();
    if (setTo < lockGauge->fill) {
        lockGauge->fill = setTo;
    } else {
        gaugeCo = StartRoutine(UIObjectManager::LeapImgFill(lockGauge, lockGauge->fill, setTo, kFillSeconds));
    }
}

Routine UI_LockScreen::EndFn() {
    // An unused gauge costs no time; a shown one is filled before the closing goes on.
    if (!gauge_group->IsActiveSelf()) co_return;
    gaugeCo.Stop();
    co_await UIObjectManager::LeapImgFill(lockGauge, lockGauge->fill, 1, kFillSeconds);
}

}  // namespace gf
