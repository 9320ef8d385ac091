/*
 * Shows the pages one after another, each faded in, held and faded out, and asks
 * ChangeSceneManager for the title after the last. ClickSkip only sets a flag, which ShowPages
 * reads while a page is held.
 */
#include "core/title/SplashScreenManager.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/object/Clock.h"
#include "ui/button/CommonButton.h"
#include "ui/effect/WindowsManager.h"

namespace gf {
namespace {

constexpr float kPageSeconds = 5;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 1;

}  // namespace

void SplashScreenManager::OnStart() {
    Define::CURRENT_LANG = PlayingDataSaveManager::Instance()->pData.lang;
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    parts->Get<Label>("warning_text")->SetText(ExClass::Text(MTEXT_NUM::SYSTEM_SPLASHWARNING));
    parts->Get<CommonButton>("skip")->pointerUpAction = [this] { ClickSkip(); };
    // The one child that is not a page is left out of the count: four children give pages "1" to
    // "3".
    for (int page = 1; page < object().ChildCount(); ++page) {
        splashList.push_back(object().Find(std::to_string(page)));
        splashList.back()->SetActive(false);
    }
    StartRoutine(ShowPages());
}

Routine SplashScreenManager::ShowPages() {
    for (const Ref<Object>& page : splashList) {
        // Counted from before the fade-in, so a page is fully visible for about 4.5 seconds and
        // gone after about six.
        const float endTime = Clock::Now() + kPageSeconds;
        // Cleared for each page, so that one click ends one page; a click during a fade-out does
        // not carry over to the next.
        skipSplash = false;
        page->SetActive(true);
        co_await WindowsManager::LeapCanvasGroup(page->Get<CanvasGroup>(), 0, 1, kFadeInSeconds);
        co_await WaitUntil([this, endTime] { return skipSplash || Clock::Now() > endTime; });
        co_await WindowsManager::LeapCanvasGroup(page->Get<CanvasGroup>(), 1, 0, kFadeOutSeconds);
        page->SetActive(false);
    }
    ChangeSceneManager::Instance()->LoadScene(SCENE::Title);
}

}  // namespace gf
