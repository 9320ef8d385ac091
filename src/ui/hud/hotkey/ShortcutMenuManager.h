#pragma once

#include <functional>
#include <memory>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class InventoryDataUI;
class ObjectPart;
class SpriteSheetGroupPlayer;

/// The popup that puts a card, an item or a piece of equipment on a hot key. Clone InputMenu's hotkeyMenu and set
/// `inventoryData`; it moves itself under the UI root, and destroys itself when it closes.
class ShortcutMenuManager : public Component {
public:
    std::shared_ptr<InventoryDataUI> inventoryData;
    /// Runs once it has gone.
    std::function<void()> onClosed;

protected:
    void OnStart() override { StartRoutine(Init()); }
    void OnDestroy() override;

private:
    Routine Init();
    Routine ReloadShortcut();
    void InitSetButtons();
    /// The record's row id, or 0. It also sets `type`.
    int HotKeyTPlayerId();

    void SaveOnSlot(int posi);
    void ClearShotcut(int posi);
    void CloseItemHotKeyEquip();

    /// While the list is being drawn or the popup is leaving, taps are ignored.
    bool processing = false;
    int currentSlot = 1;
    SHORTCUT_TYPE type = SHORTCUT_TYPE::EQUIP;
    Ref<ObjectPart> parts;
    Ref<SpriteSheetGroupPlayer> sp;
};

}  // namespace gf
