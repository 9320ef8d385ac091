/*
 * Shares a screenshot taken with a special layout on show, then adds the daily gift. The waits
 * between the steps keep them in separate frames, so the layout is up for the capture and gone
 * before the sharing starts.
 */
#include "online/ShareButton.h"

#include "app/Settings.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/window/Window.h"
#include "rules/GiftSys.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {

std::string ShareButton::tweetURL() { return Settings::Current().shareLink; }

void ShareButton::OnStart() {
    pointerUpAction = [this] { StartRoutine(Share()); };
}

Routine ShareButton::Share() {
    const Ref<SubMenuManager> hub = SubMenuManager::Instance();
    hub->ScrenshotLayoutShow(true);
    co_await EndOfFrame();
    std::string png;
    RunLogged([&png] {  // A full disk must not leave the layout on the screen.
        // Set before the file is written, so a failed write still leaves the picture for Share.
        png = Window::Capture().ToPng();
        WriteFileSafely(imagePath(), png);
    });
    co_await EndOfFrame();
    hub->ScrenshotLayoutShow(false);
    co_await EndOfFrame();

    Device::Share(tweetText, tweetURL(), png);
    GiftSys::Instance()->AddDailySpecialGift(DAILY_SPECIAL_GIFT::SHARE);
    hub->CheckShareBtn();
}

}  // namespace gf
