#pragma once

#include <optional>
#include <vector>

#include "core/GlobalEnum.h"
#include "data/save/TInventorySetting.h"
#include "data/save/TPlayerShortcutLocal.h"

namespace gf {

/// The saved choices of the inventory screens and the hot-key bar. Every operation that changes one writes the file.
struct PlayingUIDataSave {
    std::vector<TInventorySetting> invSetting;
    std::vector<TPlayerShortcutLocal> shortchutData;
    FIELDS(invSetting, shortchutData)

    /// Adds the setting when there is none.
    TInventorySetting& GetTInventorySetting(int id);

    void SaveInventoryFilter(INVENTORY_TYPE invtype, std::vector<int> filterList, int settingId);
    std::vector<int> GetInventoryFilter(INVENTORY_TYPE invtype, int settingId);

    void SaveInventorySorting(INVENTORY_TYPE invtype, bool IsASC, int sortingId, int settingId);
    /// {1 when descending, the sorting id}, or nothing when no choice is stored.
    std::vector<int> GetInventorySorting(INVENTORY_TYPE invtype, int settingId);

    /// Copies of the entries of one hot-key set, or of all sets.
    std::vector<TPlayerShortcutLocal> GetTPlayerShortcut(std::optional<int> slot = std::nullopt) const;
    /// A target that is already in the set moves.
    void EquipShortcutSlot(int targetId, SHORTCUT_TYPE type, int slot, int posi);
    void DeleteShortcutSlot(int slot, int posi);

private:
    TPlayerShortcutLocal* FindShortcut(int slot, int posi);
};

}  // namespace gf
