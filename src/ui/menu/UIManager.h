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

    // TODO(InventoryManagerBase): OpenItemMenuBase<T>, the openers of the tabs, OpenStatusMenu and DeadProcess.

    /// Closes nothing: its callers open their menu over those that are open.
    void CloseAllMenu() {}

    /// Holds the open inventory menus. Any child stops the field.
    Ref<Object> uiRoot;

protected:
    void OnStart() override;

private:
    bool isOnGui_ = false;
    bool LastisOnGui_ = false;
    float lastCheck = 0;
    float lockSec = 0;
};

}  // namespace gf
