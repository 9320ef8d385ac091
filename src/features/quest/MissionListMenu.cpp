/*
 * Gives mission lists their row lookup, height limits and refilling. A claim puts up the lock
 * screen, pays, then refills the rows, and the lock is tracked so that closing midway still
 * removes it.
 */
#include "features/quest/MissionListMenu.h"

#include "features/quest/UI_QuestArenaRecieveItemIcon.h"
#include "ui/overlay/GlobalMenuManager.h"
#include "ui/widget/ScrollRectControlHelper.h"

namespace gf {
namespace {

constexpr float kLeastHeight = 100, kMostHeight = 300;

}  // namespace

void MissionListMenu::InitParts() {
    for (const char* key : {"close_btn", "close_bg"}) OnClick(key, [this] { Close(); });
    contentGroup = Part("contentGroup");
    // Part names count from 1 but the vector from 0: "icon1" becomes icon[0].
    for (int number = 1; number <= maxIcon; ++number) {
        icon.push_back(Part<UI_QuestArenaRecieveItemIcon>("icon" + std::to_string(number)));
    }
}

void MissionListMenu::OnStart() {
    UI_ManagerCore::OnStart();
    ScrollRectControlHelper::LockScroll(object());
    ScrollRectControlHelper::SetMinMax(object(), kLeastHeight, kMostHeight);
}

void MissionListMenu::ResetIcon() {
    // Stops a fill still under way, so two do not write the same rows.
    filling_.Stop();
    filling_ = StartRoutine(Fill());
}

Routine MissionListMenu::Fill() {
    co_await ResetIconIE();
    holdsLock_ = false;
}

void MissionListMenu::OnDisable() {
    UI_ManagerCore::OnDisable();
    const Ref<GlobalMenuManager> overlays = GlobalMenuManager::Instance();
    // A fill cut short by closing cannot hide the lock itself. The exchange clears the flag, so
    // the lock is hidden here just once.
    if (std::exchange(holdsLock_, false) && overlays) overlays->HideLockMsg();
}

std::function<void()> MissionListMenu::Claim(std::function<void()> pay) {
    const auto payAndRefill = WhileAlive([this, pay] {
        pay();
        holdsLock_ = object().IsActive();
        if (holdsLock_) return ResetIcon();
        GlobalMenuManager::Instance()->HideLockMsg();  // It was claimed as the menu closed.
    });
    return [payAndRefill] { GlobalMenuManager::Instance()->ShowLockMsg(payAndRefill); };
}

}  // namespace gf
