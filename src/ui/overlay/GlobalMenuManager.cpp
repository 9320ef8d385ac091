/*
 * Finds the overlay objects once, on creation, and then raises and lowers them on request. An
 * overlay counts as shown while its own object is active, so the calls that raise one switch that
 * object on before they open its menu. Plain alerts queue by numbered turns, while ShowAlertIE
 * goes around the queue and writes into the same dialog. Fades begun through Fade, FadeIn and
 * FadeOut share one routine handle, so a new one stops the last.
 */
#include "ui/overlay/GlobalMenuManager.h"

#include "core/ExClass.h"
#include "data/db/Transaction.h"
#include "engine/base/Format.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/object/Clock.h"
#include "online/InternetStatus.h"
#include "ui/effect/WindowsManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/UI_AlertMenu.h"
#include "ui/overlay/UI_FocusMenu.h"
#include "ui/overlay/UI_LockScreen.h"
#include "ui/overlay/UI_ShutterMenu.h"

namespace gf {
namespace {

constexpr float kRelockSeconds = 1;
constexpr float kFadeSeconds = 0.3f;

bool IsShown(Ref<Component> overlay) { return overlay && overlay->object().IsActiveSelf(); }

}  // namespace

void GlobalMenuManager::OnCreate() {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    shutter_menu = parts->Get<UI_ShutterMenu>("shutter_menu");
    lock_menu = parts->Get<UI_LockScreen>("lock_menu");
    alert_menu = parts->Get<UI_AlertMenu>("alert_menu");
    fadebg = parts->Get<CanvasGroup>("fadebg");
    focus_menu = parts->Get<UI_FocusMenu>("focus_menu");
    IsReady = true;
    // The hook does not belong to this object, so it looks the manager up at each failed write
    // instead of capturing `this`.
    Transaction::onFailedWrite = [] {
        if (const Ref<GlobalMenuManager> menus = Instance()) menus->ReportNotSaved();
    };
}

void GlobalMenuManager::ReportNotSaved() {
    std::string text = ExClass::Text(MTEXT_NUM::SYSTEM_NotSaved);
    // Not again while the last one waits its turn or is up.
    const bool isWaiting = notSavedTurn_ >= 0 && alertsShown_ <= notSavedTurn_;
    if (isWaiting || (IsAlerting() && alert_menu->desc == text)) return;
    // The number that the alert will draw in BufferShowAlert, read before ShowAlert because
    // drawing it moves the counter on.
    notSavedTurn_ = alertsAsked_;
    ShowAlert(std::move(text));
}

void GlobalMenuManager::ShowAlert(std::string desc, std::string title, SpritePtr img, Action yes, Action no) {
    if (IsReady) StartRoutine(BufferShowAlert({desc, title, img, yes, no}));
}

// Draws a turn, then waits until all earlier turns have been shown and the dialog is down. With
// turns 0 and 1 drawn, turn 1 needs alertsShown_ to be 1 and the dialog of turn 0 to be gone.
Routine GlobalMenuManager::BufferShowAlert(Alert alert) {
    const int turn = alertsAsked_++;
    co_await WaitUntil([this, turn] { return alertsShown_ == turn && !IsAlerting(); });
    // Nothing is awaited from here to Open, and FillAlert switches the dialog on, so the next turn
    // finds IsAlerting true and keeps waiting.
    ++alertsShown_;
    FillAlert(std::move(alert));
    alert_menu->Open();
}

// Draws no turn and leaves both counters alone. Queued alerts still hold back, since they also
// wait for IsAlerting to turn false.
Routine GlobalMenuManager::ShowAlertIE(std::string desc, std::string title, SpritePtr img, Action yes, Action no) {
    // The player has answered the dialog that is closing, and that answer belongs to its own actions.
    co_await WaitWhile([menu = alert_menu] { return menu && menu->IsClosing(); });
    FillAlert({desc, title, img, yes, no});
    // On this component: a caller that went away midway would leave the dialog up, with dead buttons.
    co_await StartRoutine(alert_menu->Open_());
}

// Must come before the opening, because UI_AlertMenu::InitFn copies the title, text and picture
// from these fields into the dialog's parts.
void GlobalMenuManager::FillAlert(Alert alert) {
    ExClass::On(alert_menu);
    alert_menu->title = std::move(alert.title);
    alert_menu->desc = std::move(alert.desc);
    alert_menu->img = std::move(alert.img);
    alert_menu->yesA = std::move(alert.yes);
    alert_menu->noA = std::move(alert.no);
}

bool GlobalMenuManager::IsAlerting() const { return IsShown(alert_menu); }

void GlobalMenuManager::ReportNoNetwork() {
    ShowAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_ErrorPleasecheckyourinternetconnection));
    InternetStatus::Instance()->ReInit();
}

void GlobalMenuManager::ShowNotEnoughAlert(MTEXT_NUM GemOrCoin, Action overrideYes, Action overrideNo) {
    StartRoutine(ShowNotEnoughAlertIE(GemOrCoin, std::move(overrideYes), std::move(overrideNo)));
}

// Lets a dialog that is up finish first, since ShowAlertIE by itself would overwrite it.
Routine GlobalMenuManager::ShowNotEnoughAlertIE(MTEXT_NUM GemOrCoin, Action overrideYes, Action overrideNo) {
    co_await WaitWhile([menu = alert_menu] { return IsShown(menu); });
    const std::string pattern =
        ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_notenough) + ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_nDoyouwanttopurchase);
    if (!overrideYes) overrideYes = [this, GemOrCoin] { OpenStoreOf(GemOrCoin); };
    // An empty action is not the same as none: the dialog shows its no button only when noA is
    // set, and the player needs a way to decline.
    if (!overrideNo) overrideNo = [] {};
    co_await ShowAlertIE(Format(pattern, ExClass::Text(GemOrCoin)), "", nullptr, overrideYes, overrideNo);
}

// Does nothing without a UIManager, or for a text other than UI_Coin and UI_Gem.
void GlobalMenuManager::OpenStoreOf(MTEXT_NUM currency) {
    if (!UIManager::Instance()) return;
    if (currency == MTEXT_NUM::UI_Coin) UIManager::Open(&UIManager::OpenCoinStoreMenu, nullptr);
    if (currency == MTEXT_NUM::UI_Gem) UIManager::Instance()->OpenStoreMenu_();
}

void GlobalMenuManager::ShowLockMsg(Action callback) {
    if (!IsReady) return;
    if (Clock::Now() < nextLockAble) return ExClass::Call(std::move(callback));
    ExClass::On(lock_menu);
    lock_menu->Open(std::move(callback));
}

Routine GlobalMenuManager::ShowLockMsgIE() {
    // Ends at once when the screen is up already, so a caller does not wait for an opening that
    // another call began.
    if (IsLocking() || Clock::Now() < nextLockAble) co_return;
    ExClass::On(lock_menu);
    co_await lock_menu->Open_();
}

void GlobalMenuManager::HideLockMsg() {
    if (!IsLocking()) return;
    lock_menu->Close();
    // Hidden at 10.0, the screen stays away until 11.0: a ShowLockMsg at 10.5 only runs its
    // callback, and one at 11.0 opens it again.
    nextLockAble = Clock::Now() + kRelockSeconds;
}

void GlobalMenuManager::SetLockLoadPercent(float v) {
    if (IsLocking()) lock_menu->SetGauge(v);
}

bool GlobalMenuManager::IsLocking() const { return IsShown(lock_menu); }

void GlobalMenuManager::ShowShutter(Action callback) {
    if (!IsReady) return;
    ExClass::On(shutter_menu);
    shutter_menu->Open(std::move(callback));
}

void GlobalMenuManager::HideShutter() {
    if (IsShown(shutter_menu)) shutter_menu->CloseWhenAble();
}

// The result is false for a null reference, which is what DeleterFocusMenu leaves behind, and the
// callers then return.
bool GlobalMenuManager::RaiseFocus() {
    ExClass::On(focus_menu);
    return IsShown(focus_menu);
}

void GlobalMenuManager::ShowFocus(float x, float y) {
    if (!RaiseFocus()) return;
    focus_menu->x = x;
    focus_menu->y = y;
    focus_menu->Open();
}

void GlobalMenuManager::ShowFocus(Ref<Object> g) {
    if (!g || !RaiseFocus()) return;
    focus_menu->targetRect = g->Get<Box>();
    focus_menu->Open();
}

Routine GlobalMenuManager::ShowFocusIE(Ref<Object> g) {
    if (!g || !RaiseFocus()) co_return;
    focus_menu->targetRect = g->Get<Box>();
    co_await focus_menu->Open_();
}

void GlobalMenuManager::LockFocus() {
    if (!RaiseFocus()) return;
    // LockMe is needed again after opening, because InitFn calls Frame, which without a target
    // gives the box its point size back.
    focus_menu->Open([menu = focus_menu] { menu->LockMe(); });
    focus_menu->LockMe();  // Or a gap would show, and take taps, while it opens.
}

void GlobalMenuManager::HideFocus() {
    if (IsShown(focus_menu)) focus_menu->Close();
}

void GlobalMenuManager::DeleterFocusMenu() {
    if (focus_menu) focus_menu->object().Destroy();
    focus_menu = nullptr;
}

void GlobalMenuManager::Fade(Action callback) { RestartFade(DoFade(std::move(callback))); }
void GlobalMenuManager::FadeIn(Action callback) { RestartFade(DoFadeIn(std::move(callback))); }
void GlobalMenuManager::FadeOut(Action callback, float time) { RestartFade(DoFadeOut(std::move(callback), time)); }

// Stops only a fade started through this handle; a DoFade, DoFadeIn or DoFadeOut awaited directly
// is not held here and runs on. A fade stopped before its callback never calls it.
void GlobalMenuManager::RestartFade(Routine fade) {
    fadeCo.Stop();
    fadeCo = StartRoutine(std::move(fade));
}

Routine GlobalMenuManager::DoFade(Action callback) {
    // The callback is called but not awaited, so uncovering begins as soon as it returns, even if
    // it has started longer work.
    co_await DoFadeIn(std::move(callback));
    co_await DoFadeOut({}, kFadeSeconds);
}

Routine GlobalMenuManager::DoFadeIn(Action callback) {
    ExClass::On(fadebg);
    // Starts from the present alpha, so a fade cut off at 0.4 goes on from there without a jump,
    // though it still takes the full time.
    co_await WindowsManager::LeapCanvasGroup(fadebg, fadebg->alpha, 1, kFadeSeconds);
    ExClass::Call(std::move(callback));
}

Routine GlobalMenuManager::DoFadeOut(Action callback, float time) {
    co_await WindowsManager::LeapCanvasGroup(fadebg, fadebg->alpha, 0, time);
    ExClass::Off(fadebg);  // First, since the callback may raise it again.
    ExClass::Call(std::move(callback));
}

}  // namespace gf
