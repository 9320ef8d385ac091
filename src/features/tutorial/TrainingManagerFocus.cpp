// How the tutorial points at buttons.
#include "core/ExClass.h"
#include "detail/ItemDetailManager.h"
#include "features/home/UI_MainMenu.h"
#include "features/tutorial/TrainingManager.h"
#include "inventory/InventoryManagerBase.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/hud/hotkey/ShortcutMenuManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kDeafSeconds = 2;
constexpr float kHomeOpenSeconds = 2;
constexpr float kListLingerSeconds = 2;
constexpr float kSettleSeconds = 1;
constexpr float kListPollSeconds = 0.2f;
constexpr float kWindowPollSeconds = 0.1f;

GlobalMenuManager& Overlays() { return *GlobalMenuManager::Instance(); }

// Looks once at the UI root before any wait, and then again every pollSeconds until a T turns up.
// A lesson can therefore be started before its menu is open; if the menu never opens, the waiting
// routine goes no further.
template <class T>
RoutineOf<Ref<T>> OpenedMenu(float pollSeconds) {
    while (true) {
        if (const Ref<T> menu = UIManager::Instance()->uiRoot->GetInChildren<T>()) co_return menu;
        co_await Seconds(pollSeconds);
    }
}

}  // namespace

// Hangs a handler on the button that works for one tap only. It takes `tapped` by copy, so the
// lesson's action lives on after the routine that set it has ended.
void TrainingManager::AfterTap(Ref<CommonButton> button, Action tapped) {
    FocusingButton = button;
    button->afterUpAction = WhileAlive([button, tapped] {
        // Or the home button, tapped between two lessons, would start the last one over.
        if (button) button->afterUpAction = nullptr;
        CommonButton::Delay(kDeafSeconds);
        tapped();
    });
}

void TrainingManager::Focus(Ref<CommonButton> button, Action tapped) {
    // The handler is set before the button is highlighted, so a tap on the highlighted button
    // already finds it.
    AfterTap(button, std::move(tapped));
    Overlays().ShowFocus(button->object());
}

void TrainingManager::FocusHome(Action tapped) {
    const Ref<CommonButton> home = SubMenuManager::Instance()->homeBtn;
    Overlays().LockFocus();
    ExClass::On(home);
    Focus(home, std::move(tapped));
}

// Needs a detail window to be open, since LastObject() is read here without waiting. It hooks
// beforeUpAction where AfterTap hooks afterUpAction, so the highlight goes and `closing` runs
// ahead of the button's own work.
void TrainingManager::FocusDetailClose(Action closing) {
    FocusingButton = ExClass::Parts(ItemDetailManager::Instance()->LastObject())->Get<CommonButton>("close_btn");
    FocusingButton->beforeUpAction = WhileAlive([closing] {
        Overlays().HideFocus();
        ExClass::Call(closing);
    });
    Overlays().ShowFocus(FocusingButton->object());
}

// The keys are taken by value because the routine is suspended while the caller goes on;
// references to the caller's strings could dangle by then.
Routine TrainingManager::FocusToMenuButton(std::string firstkey, std::string secondkey, std::string thirdkey,
                                           Action callback) {
    Overlays().LockFocus();
    co_await Seconds(kHomeOpenSeconds);
    Ref<Object> target = SubMenuManager::Instance()->GetManMenuObj()->object();
    // Each key is looked up in the parts of the object found before it, and an empty key is passed
    // over. With "a", "b" and "" the target is part b of part a of the main menu.
    for (const std::string& key : {firstkey, secondkey, thirdkey}) {
        if (!key.empty()) target = ExClass::Parts(target)->Get(key);
    }
    // AfterTap is used instead of Focus because the highlight comes from ShowFocusIE, which is
    // awaited below. On a tap the lesson's callback runs first, while the menu is still there, and
    // the menu closes after it.
    AfterTap(target->Get<CommonButton>(), [callback] {
        callback();
        SubMenuManager::Instance()->CloseMainMenu();
    });
    co_await Overlays().ShowFocusIE(target);
}

// Waits first for the list and then for its cells, which may be filled in later. An index of 2
// needs three children, so the loop goes on while the count is 2 or less.
Routine TrainingManager::FocusInventoryMainContent(int mainIndex, Action callback) {
    Overlays().LockFocus();
    const Ref<InventoryManagerBase> list = co_await OpenedMenu<InventoryManagerBase>(kListPollSeconds);
    const Ref<Object> cells = list->parts()->Get("main_box_content");
    while (cells->ChildCount() <= mainIndex) co_await Seconds(kListPollSeconds);
    co_await EndOfFrame();
    Focus(cells->Child(mainIndex)->GetInChildren<CommonButton>(), [this, list, callback] {
        Overlays().LockFocus();
        StartRoutine(ieClose(list, callback));
    });
}

// Runs the callback at once and leaves the list up for two more seconds. The list may go away by
// itself in that time, so the handle is tested again before it is closed.
Routine TrainingManager::ieClose(Ref<InventoryManagerBase> gg, Action callback) {
    callback();
    co_await Seconds(kListLingerSeconds);
    if (gg) co_await gg->CloseDetail();
}

// Waits in turn for the window, for it to settle, for enough buttons, and for those to settle.
// Only then is the button looked up; an index of 1 needs two children. After the tap
// callbackBeforeAlert comes first, and `callback` follows at once with noAlertMode or a second
// later without it.
Routine TrainingManager::FocusTodetailBtmBtn(int index, Action callback, Action callbackBeforeAlert, bool noAlertMode) {
    while (!ItemDetailManager::Instance()->LastObject()) co_await Seconds(kWindowPollSeconds);
    const Ref<Object> window = ItemDetailManager::Instance()->LastObject();
    co_await Seconds(kSettleSeconds);
    const Ref<Object> buttons = ExClass::Parts(window)->Get("buttom_btn_r");
    co_await WaitUntil([buttons, index] { return buttons->ChildCount() > index; });
    co_await Seconds(kSettleSeconds);
    Focus(buttons->Child(index)->GetInChildren<CommonButton>(), [this, callback, callbackBeforeAlert, noAlertMode] {
        callbackBeforeAlert();
        if (noAlertMode) return callback();
        StartRoutine(FocusToAlertMenu(callback));
    });
}

// Highlights nothing itself: it locks the focus, gives the alert a second, and then goes on with
// the lesson.
Routine TrainingManager::FocusToAlertMenu(Action callback) {
    Overlays().LockFocus();
    co_await Seconds(kSettleSeconds);
    ExClass::Call(callback);
}

// Takes the same course as FocusTodetailBtmBtn, but for the shortcut popup, where it points at
// slot1 and has no way round the alert step.
Routine TrainingManager::FocusToShortCut(Action callback, Action callbackBeforeAlert) {
    const Ref<ShortcutMenuManager> popup = co_await OpenedMenu<ShortcutMenuManager>(kWindowPollSeconds);
    co_await Seconds(kSettleSeconds);
    Focus(ExClass::Parts(popup->object())->Get<CommonButton>("slot1"), [this, callback, callbackBeforeAlert] {
        callbackBeforeAlert();
        StartRoutine(FocusToAlertMenu(callback));
    });
}

}  // namespace gf
