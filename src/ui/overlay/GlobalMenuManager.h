#pragma once

#include <functional>
#include <string>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"
#include "engine/assets/Sprite.h"

namespace gf {

class CanvasGroup;
class UI_AlertMenu;
class UI_FocusMenu;
class UI_LockScreen;
class UI_ShutterMenu;

/// Raises and lowers the overlays of the launch object, which lie over every scene.
class GlobalMenuManager : public MonoSingleton<GlobalMenuManager> {
public:
    using Action = std::function<void()>;

    /// Dialogs are shown one at a time, in the order asked for. The no button shows only with a `no` action.
    void ShowAlert(std::string desc, std::string title = "", SpritePtr img = nullptr, Action yes = {}, Action no = {});
    /// Takes the dialog over, even when it is shown, and ends once it has opened.
    Routine ShowAlertIE(std::string desc, std::string title = "", SpritePtr img = nullptr, Action yes = {},
                        Action no = {});
    bool IsAlerting() const;
    /// Tells the player that what they just did could not be saved; once, however many writes failed meanwhile.
    void ReportNotSaved();
    /// Asks the player to check the connection, and tries for the trusted time again.
    void ReportNoNetwork();
    /// Offers the store of UI_Coin or UI_Gem.
    void ShowNotEnoughAlert(MTEXT_NUM GemOrCoin, Action overrideYes = {}, Action overrideNo = {});
    Routine ShowNotEnoughAlertIE(MTEXT_NUM GemOrCoin, Action overrideYes = {}, Action overrideNo = {});

    /// Within a second of being hidden the lock screen stays away, and the callback runs at once.
    void ShowLockMsg(Action callback = {});
    Routine ShowLockMsgIE();
    void HideLockMsg();
    void SetLockLoadPercent(float v);
    bool IsLocking() const;

    void ShowShutter(Action callback = {});
    /// Waits for the shutter to finish coming down. Showing it again cancels this.
    void HideShutter();

    /// In canvas units from the middle of the screen.
    void ShowFocus(float x, float y);
    void ShowFocus(Ref<Object> g);
    Routine ShowFocusIE(Ref<Object> g);
    /// Covers the screen and leaves no opening.
    void LockFocus();
    void HideFocus();
    void DeleterFocusMenu();

    /// Covers the screen, calls back, and uncovers it.
    void Fade(Action callback = {});
    void FadeIn(Action callback = {});
    void FadeOut(Action callback, float time);
    Routine DoFade(Action callback = {});
    Routine DoFadeIn(Action callback = {});
    Routine DoFadeOut(Action callback, float time);

    bool IsReady = false;

protected:
    void OnCreate() override;

private:
    struct Alert {
        std::string desc, title;
        SpritePtr img;
        Action yes, no;
    };

    Routine BufferShowAlert(Alert alert);
    void FillAlert(Alert alert);
    void OpenStoreOf(MTEXT_NUM currency);
    bool RaiseFocus();
    void RestartFade(Routine fade);

    Ref<UI_ShutterMenu> shutter_menu;
    Ref<UI_LockScreen> lock_menu;
    Ref<UI_AlertMenu> alert_menu;
    Ref<CanvasGroup> fadebg;
    Ref<UI_FocusMenu> focus_menu;
    float nextLockAble = 0;
    RoutineHandle fadeCo;
    int alertsAsked_ = 0, alertsShown_ = 0;
    /// The turn of the last alert that told of a failed write.
    int notSavedTurn_ = -1;
};

}  // namespace gf
