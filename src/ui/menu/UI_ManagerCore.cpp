/*
 * Runs the life of a menu, from opening through fade or animation to closing and deactivation, and
 * keeps the shared list that tells whether the field must stand still. Open and Close_ keep their
 * sequence in co, so a new one can cut the old one short, while Open_ runs the opening inside the
 * caller's routine. phase_ tells how far a closing has got. DoOpen and DoClose call the virtual
 * hooks in a fixed order, and derived menus fill those in. The list holds class names, and
 * datachange tells IsOnUi to read it afresh.
 */
#include "ui/menu/UI_ManagerCore.h"

#include <algorithm>

#include "app/Settings.h"
#include "core/ExClass.h"
#include "core/loop/TaskRunner.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "engine/object/ComponentTable.h"
#include "online/InternetStatus.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/UiSound.h"
#include "ui/button/CommonButton.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kCloseThrottleSeconds = 1;
constexpr float kExistenceCheckSeconds = 4;

/// The menus that stop the field. A class derived from one of them does not.
constexpr std::string_view uiMenu[] = {
    "UI_TalkMenu",
    "UI_ChoiceMenu",
    "UI_ShutterMenu",
    "UI_ConfigMenu",
    "UI_BossResultMenu",
    "UI_FocusMenu",
    "UI_BossMenu",
    "UI_AlertMenu",
    "UI_WorldMapMenu",
    "UI_LoginBonusMenu",
    "UI_MainMenu",
    "UI_QuestReceiveMenu",
    "UI_RandomQuestReceiveMenu",
};

const std::string& ClassOf(const Component& menu) { return ComponentTable::TypeOf(menu).name; }

bool IsBlocking(const std::string& menuClass) { return std::ranges::find(uiMenu, menuClass) != std::end(uiMenu); }

bool AnyActive(const std::string& menuClass) {
    return std::ranges::any_of(Object::FindComponents<UI_ManagerCore>(),
                               [&](const Ref<UI_ManagerCore>& menu) { return ClassOf(*menu) == menuClass; });
}

// Both sequences wait here first, so a menu opened early in a scene holds back its hooks and fades
// until the tween manager exists.
Wait UntilTweensExist() {
    return WaitUntil([] { return static_cast<bool>(UIObjectManager::Instance()); });
}

}  // namespace

void UI_ManagerCore::OnCreate() {
    Init();  // An opening can reach its fade before the start.
    if (IsInitPart) return;
    InitParts();
    IsInitPart = true;
}

void UI_ManagerCore::Init() { cv = Part<CanvasGroup>(mainbox_key()); }

Ref<CommonButton> UI_ManagerCore::OnClick(std::string_view key, std::function<void()> action) const {
    const Ref<CommonButton> button = Part<CommonButton>(key);
    button->pointerUpAction = std::move(action);
    return button;
}

Ref<SpriteSheetGroupPlayer> UI_ManagerCore::aniGroup() const { return Part<SpriteSheetGroupPlayer>(mainbox_key()); }

Ref<ObjectAnimationGroupPlayerNew> UI_ManagerCore::objAniGroup() const {
    return Part<ObjectAnimationGroupPlayerNew>(mainbox_key());
}

void UI_ManagerCore::Open(std::function<void()> callback) {
    if (RefuseToOpen()) return;
    // Cutting into a running opening or closing leaves the animations half way, so they are reset
    // before the new opening. A routine in its Leaving phase is past its animations and is stopped
    // in BeginOpening instead.
    if (co && phase_ != Phase::Leaving) {
        if (const auto group = aniGroup()) group->ForceOff_();
        if (const auto group = objAniGroup()) {
            group->StopAll();
            group->DirectPlay("default", 0, {}, "", 0);
        }
        co.Stop();
    }
    BeginOpening();
    co = StartRoutine(DoOpen(std::move(callback)));
}

Routine UI_ManagerCore::Open_(std::function<void()> callback) {
    if (RefuseToOpen()) co_return;
    BeginOpening();
    co_await DoOpen(std::move(callback));
}

void UI_ManagerCore::OfferUpdate(std::function<void()> declined) {
    const auto update = [] {
        Device::OpenWebPage(Settings::Current().storePage);
        Device::RequestQuit();
    };
    GlobalMenuManager::Instance()->ShowAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Pleaseupdateanapplication), "",
                                             nullptr, update, std::move(declined));
}

bool UI_ManagerCore::RefuseToOpen() {
    if (!isOnlineOnly) return false;
    const Ref<InternetStatus> internet = InternetStatus::Instance();
    if (!internet->IsOnline()) {
        TaskRunner::Instance()->AsyncTask([] { GlobalMenuManager::Instance()->ReportNoNetwork(); });
    } else if (internet->oldversion) {
        OfferUpdate([] {});
    } else {
        return false;
    }
    // The caller has already activated the object, so a refusal has to switch it off again. The
    // opening callback is dropped.
    object().SetActive(false);
    return true;
}

void UI_ManagerCore::BeginOpening() {
    // Stops the tail of a closing, which would otherwise go on to deactivate the menu that is now
    // opening.
    if (phase_ == Phase::Leaving) co.Stop();
    if (!IsClosing()) phase_ = Phase::Opening;
    pendingClose_.Stop();
    // Start of the minimum time: with minAliveTime 0.5, an opening at 10.0 makes Close_ ignore
    // requests until 10.5.
    aliveTime = Clock::Now();
}

Routine UI_ManagerCore::DoOpen(std::function<void()> callback) {
    // The name is listed before the first wait, but IsOnUi reads the list again only when
    // datachange is set, here at the end of the opening or earlier by another menu.
    if (std::ranges::count(currentOpen, ClassOf(*this)) == 0) currentOpen.push_back(ClassOf(*this));
    co_await UntilTweensExist();
    co_await InitFn();
    OpenSound();
    co_await FadeTo(1);
    if (const auto group = aniGroup()) co_await group->On();
    co_await PlayKey("on", false);
    co_await AfterFadeInFn();
    if (callback) RunLogged(callback);
    datachange = true;
}

void UI_ManagerCore::Close(std::function<void()> callback, float delay) {
    TaskRunner::Instance()->ThrottleFirstTask(WhileAlive([this, callback, delay] { Close_(callback, delay); }),
                                              kCloseThrottleSeconds, object().instanceId());
}

void UI_ManagerCore::CloseWhenAble(std::function<void()> callback) {
    // Ignored once a closing is under way. A running opening is fine, since CloseOnceOpen waits
    // for it.
    if (!object().IsActive() || (co && phase_ != Phase::Opening)) return;
    pendingClose_.Stop();
    pendingClose_ = StartRoutine(CloseOnceOpen(std::move(callback)));
}

Routine UI_ManagerCore::CloseOnceOpen(std::function<void()> callback) {
    // An opening begun at 20.0 and finished at 20.3 is closed at 20.5 with the default minimum;
    // one that takes longer is closed when it ends. Close_ is then called directly, without the
    // throttle.
    co_await WaitUntil([this] { return !co && HasLivedLongEnough(); });
    Close_(std::move(callback), 0);
}

bool UI_ManagerCore::HasLivedLongEnough() const { return Clock::Now() - aliveTime >= minAliveTime; }

void UI_ManagerCore::Close_(std::function<void()> callback, float delay) {
    if (!object().IsActive() || !HasLivedLongEnough()) return;
    // Restarting the clock also shields the closing: a second request within minAliveTime is
    // ignored. A later one starts the closing over, and the first callback is lost.
    aliveTime = Clock::Now();
    co.Stop();
    std::erase(currentOpen, ClassOf(*this));
    datachange = true;
    phase_ = Phase::Closing;
    co = StartRoutine(DoClose(std::move(callback), delay));
}

Routine UI_ManagerCore::DoClose(std::function<void()> callback, float delay) {
    co_await UntilTweensExist();
    // The skip counts for one closing only, as reading it clears it.
    if (!std::exchange(SkipEndSound1time, false)) EndSound();
    co_await EndFn();
    if (const auto group = aniGroup()) co_await group->Off();
    co_await PlayKey("off", false);
    co_await PlayKey("default", true);
    co_await FadeTo(0);
    if (delay > 0) co_await Seconds(delay);
    // The phase changes before the callback so that the callback may open the menu again:
    // BeginOpening then sets Opening, and the test below ends this closing before it can
    // deactivate the object.
    phase_ = Phase::Leaving;
    if (callback) RunLogged(callback);
    if (phase_ != Phase::Leaving) co_return;  // The callback opened it again.
    co_await BeforeDeactive();
    co_await DeactiveProcess();
}

Routine UI_ManagerCore::FadeTo(float alpha) {
    // Alpha is only the fallback: a menu with either animation group is left alone, as is one
    // without a canvas group.
    if (!cv || aniGroup() || objAniGroup()) co_return;
    // Starting from the present alpha lets a reversed fade go on from where it was. Without
    // DoFadeIn the duration is zero.
    co_await UIObjectManager::LeapCanvasGroup(cv, cv->alpha, alpha, DoFadeIn ? kFadeSeconds : 0);
}

Routine UI_ManagerCore::PlayKey(std::string key, bool direct) {
    const auto group = objAniGroup();
    if (!group) co_return;
    // Shared by the player's callback and the wait below, so a late report still has a flag to
    // write to after this routine has been stopped.
    const auto done = std::make_shared<bool>(false);
    const auto finish = [done] { *done = true; };
    if (direct) {
        group->DirectPlay(key, 0, finish, "", 0);
    } else {
        group->Play(key, 0.f, finish, "", 0);
    }
    // A play that is replaced or switched off never reports back, and the caller of Open_ must not wait for ever.
    const int play = ++keysPlayed_;
    co_await WaitUntil([self = Ref<UI_ManagerCore>(this), done, play] {
        return *done || !self || !self->object().IsActive() || self->keysPlayed_ != play;
    });
}

Routine UI_ManagerCore::InitFn() { co_await NextFrame(); }
Routine UI_ManagerCore::AfterFadeInFn() { co_await NextFrame(); }
Routine UI_ManagerCore::EndFn() { co_await NextFrame(); }
Routine UI_ManagerCore::BeforeDeactive() { co_await NextFrame(); }

Routine UI_ManagerCore::DeactiveProcess() {
    co_await NextFrame();
    object().SetActive(false);
}

void UI_ManagerCore::OpenSound() const {
    if (PlaySoundOnOpen) PlayUiSound(openSound);
}

void UI_ManagerCore::EndSound() const {
    if (PlaySoundOnClose) PlayUiSound(closeSound);
}

bool UI_ManagerCore::IsOnUi() {
    if (std::exchange(datachange, false)) {
        nextCheck = Clock::Now() + kExistenceCheckSeconds;
        IsOnUi_ = std::ranges::any_of(currentOpen, IsBlocking);
    }
    // Only a positive answer is checked again. A blocking menu switched off without closing holds
    // the field for about four seconds after the last refresh, then its entry is dropped.
    if (IsOnUi_ && Clock::Now() > nextCheck) {
        // A menu that was switched off without closing would otherwise hold the field for good. The walk stops at
        // the first one still shown.
        IsOnUi_ = false;
        for (auto open = currentOpen.begin(); open != currentOpen.end();) {
            if (!IsBlocking(*open)) {
                ++open;
            } else if (AnyActive(*open)) {
                IsOnUi_ = true;
                break;
            } else {
                // erase returns the entry after the removed one, so this branch must not advance
                // the iterator itself.
                open = currentOpen.erase(open);
            }
        }
        nextCheck = Clock::Now() + kExistenceCheckSeconds;
    }
    return IsOnUi_;
}

void UI_ManagerCore::Reset() {
    currentOpen.clear();
    IsOnUi_ = false;
    // Makes the next IsOnUi work from the emptied list and restart its check time.
    datachange = true;
}

}  // namespace gf
