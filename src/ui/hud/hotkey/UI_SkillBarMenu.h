#pragma once

#include "data/save/TPlayerShortcutLocal.h"
#include "engine/FreshStart.h"
#include "ui/hud/hotkey/HotKeySlot.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

/// The hot-key bar. A press arms a card's skill, uses an item or puts a piece of equipment on.
/// A `slot` is one of the two sets, and a `posi` one of its eight positions.
class UI_SkillBarMenu : public UI_ManagerCore {
public:
    /// Which set is shown, for the whole run.
    static inline bool isslot1 = true;
    static inline const KeptForGood keptForGood_{[] { isslot1 = true; }};

    void Reload();
    void ReloadSP() { ReloadHotKeySpOnly(ShownSet()); }
    void ReloadItemCount() { ReloadHotKeyItemCountOnly(ShownSet()); }

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    static int ShownSet() { return isslot1 ? 1 : 2; }

    Routine InitSkill();
    Routine ReloadHotKey(int slot);
    /// False when the entry has nothing to offer just now.
    RoutineOf<bool> DrawEntry(HotKeySlot key, TPlayerShortcutLocal entry);
    void ReloadHotKeySpOnly(int slot);
    void ReloadHotKeyItemCountOnly(int slot);

    void ReadySkill(int posi, int slot);
    void ShowSkillReady(int posi, int slot);
    void HideSkillReady();
    void UseEntry(const TPlayerShortcutLocal& entry);

    Ref<CommonButton> togBtn;
    std::vector<HotKeySlot> skillSlot;
    RoutineHandle rebuild_;
};

}  // namespace gf
