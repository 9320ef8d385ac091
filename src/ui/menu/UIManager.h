#pragma once

#include "core/MonoSingleton.h"

namespace gf {

class Canvas;

/// At the root of the game scene's menu canvas.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// Whether the screen belongs to a menu, so that the field stands still. It holds for a second after any change.
    bool IsOnGui();
    /// The same without the hold.
    bool CheckIsOnGui() const;
    /// Makes IsOnGui true for that long, even where that shortens a hold.
    void AcitveOnGuiSec(float sec);
    Ref<Canvas> UiCanvas() const;

    // The tabs of the list menu; `clearChild` first closes those that are open, as the others always do. Each ends
    // silently while a skill charges and, but for the gem store, while the main character is missing or dead.
    Routine OpenEquipMenu();
    Routine OpenLibEquipMenu();
    Routine OpenCardMenu();
    Routine OpenLibCardMenu();
    Routine OpenCharMenu();
    Routine OpenLibCharMenu();
    Routine OpenItemMenu();
    Routine OpenSkillMenu(bool clearChild, bool IsPassive);
    Routine OpenShopMenu(bool clearChild);
    void OpenShopMenu_(bool clearChild) { StartRoutine(OpenShopMenu(clearChild)); }
    Routine OpenGiftMenu();
    Routine OpenNewsMenu();
    // The callback runs even when the store has not opened.
    Routine OpenStoreMenu(std::function<void()> callback = {});
    void OpenStoreMenu_(std::function<void()> callback = {}) { StartRoutine(OpenStoreMenu(std::move(callback))); }
    Routine OpenAdsStoreMenu(std::function<void()> callback = {});
    Routine OpenCoinStoreMenu(std::function<void()> callback = {});
    /// The main character's detail window.
    Routine OpenStatusMenu();
    /// Runs one of the openers on this component: UIManager::Open(&UIManager::OpenGiftMenu).
    template <class... Parameters, class... Arguments>
    static void Open(Routine (UIManager::*opener)(Parameters...), Arguments... arguments) {
        UIManager& root = *Instance();
        root.StartRoutine((root.*opener)(arguments...));
    }

    /// Closes the top detail window and the tabs, at the main character's death.
    void DeadProcess();

    /// Closes nothing: its callers open their menu over those that are open.
    void CloseAllMenu() {}

    /// Holds the open inventory menus. Any child stops the field.
    Ref<Object> uiRoot;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    template <class T>
    Routine OpenItemMenuBase(bool clearChild = true, bool IsPassive = false);
    template <class T>
    Routine OpenStore(std::function<void()> callback);
    Routine CloseTabs();

    bool isOnGui_ = false;
    bool LastisOnGui_ = false;
    float lastCheck = 0;
    float lockSec = 0;
};

}  // namespace gf
