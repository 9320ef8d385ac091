/*
 * Tells callers whether a menu owns the screen, from a polled state and a timed hold in lockSec,
 * both of which IsOnGui refreshes and merges when it is called.
 */
#include "ui/menu/UIManager.h"

#include "core/ExClass.h"
#include "core/loop/TaskRunner.h"
#include "engine/canvas/Canvas.h"
#include "engine/object/Clock.h"
#include "ui/menu/UI_ManagerCore.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kStartHoldSeconds = 2;
constexpr float kChangeHoldSeconds = 1;
constexpr float kIdleCheckSeconds = 0.1f;

}  // namespace

void UIManager::OnStart() {
    AcitveOnGuiSec(kStartHoldSeconds);
    LastisOnGui_ = IsOnGui();
    uiRoot = ExClass::Parts(object())->Get("ui_root");
}

void UIManager::OnDestroy() {
    // The lock screen outlives the scene, and whichever menu put it up will never take it down.
    if (const auto overlays = GlobalMenuManager::Instance(); overlays && TaskRunner::Instance())
        overlays->HideLockMsg();
    MonoSingleton::OnDestroy();
}

bool UIManager::IsOnGui() {
    const float now = Clock::Now();
    // With a menu open, each call looks again, so a closing is noticed on the next call; with none
    // open, an opening can go unnoticed for about 0.1 seconds.
    if (isOnGui_ || now - lastCheck > kIdleCheckSeconds) {
        lastCheck = now;
        isOnGui_ = CheckIsOnGui();
        // A flip at time 10 sets lockSec to 11, so a menu that has just closed still counts as
        // open until then.
        if (std::exchange(LastisOnGui_, isOnGui_) != isOnGui_) AcitveOnGuiSec(kChangeHoldSeconds);
    }
    return now < lockSec || isOnGui_;
}

bool UIManager::CheckIsOnGui() const { return (uiRoot && uiRoot->ChildCount() > 0) || UI_ManagerCore::IsOnUi(); }

void UIManager::AcitveOnGuiSec(float sec) { lockSec = Clock::Now() + sec; }

Ref<Canvas> UIManager::UiCanvas() const { return object().Get<Canvas>(); }

}  // namespace gf
