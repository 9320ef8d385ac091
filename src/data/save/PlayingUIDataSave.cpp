/*
 * Keeps the inventory filter and sort choices and the hot-key entries in memory, and asks
 * PlayingDataSaveManager to write them after a change. Filters and sorts lie as JSON text inside a
 * TInventorySetting, so a save parses the text, changes one entry and stores the text again.
 * Shortcuts are plain entries, found by set and position. Emptying a position zeroes its target
 * and keeps the entry.
 */
#include "data/save/PlayingUIDataSave.h"

#include <algorithm>

#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Json.h"

namespace gf {
namespace {

// Text that does not parse as a group counts as a group without entries, so callers need no
// separate case for it.
template <class Group>
Group ReadGroup(std::string_view json) {
    return FromJson<Group>(json).value_or(Group{});
}

// The pointer leads into `group.data`, so it holds only until that vector grows or the group goes.
// A const group yields a const entry.
template <class Group>
auto* FindEntry(Group& group, INVENTORY_TYPE type) {
    const auto found = std::ranges::find_if(group.data, [&](const auto& e) { return e.inventory_type == type; });
    return found != group.data.end() ? &*found : nullptr;
}

// One entry per inventory type: a stored one is overwritten, and only a new type is appended.
// `Group` must be named by the caller, since the entry alone does not determine it.
template <class Group, class Entry>
void StoreEntry(std::string& json, const Entry& entry) {
    Group group = ReadGroup<Group>(json);
    if (Entry* stored = FindEntry(group, entry.inventory_type)) {
        *stored = entry;
    } else {
        group.data.push_back(entry);
    }
    json = ToJson(group);
}

void Write() { PlayingDataSaveManager::Instance()->SaveUI(); }

}  // namespace

// The reference points into `invSetting`, and adding another setting may move the elements. Use it
// at once rather than keep it.
TInventorySetting& PlayingUIDataSave::GetTInventorySetting(int id) {
    const auto found = std::ranges::find(invSetting, id, &TInventorySetting::id);
    return found != invSetting.end() ? *found : invSetting.emplace_back(TInventorySetting{.id = id});
}

void PlayingUIDataSave::SaveInventoryFilter(INVENTORY_TYPE invtype, std::vector<int> filterList, int settingId) {
    StoreEntry<InventoryFilterGroupData>(GetTInventorySetting(settingId).filter_list,
                                         InventoryFilterGroupData::FilterData{invtype, std::move(filterList)});
    Write();
}

// A reader too may add an empty setting for an unknown id, but only in memory, as nothing is
// written here.
std::vector<int> PlayingUIDataSave::GetInventoryFilter(INVENTORY_TYPE invtype, int settingId) {
    const auto group = ReadGroup<InventoryFilterGroupData>(GetTInventorySetting(settingId).filter_list);
    const auto* entry = FindEntry(group, invtype);
    return entry ? entry->filter_data : std::vector<int>{};
}

void PlayingUIDataSave::SaveInventorySorting(INVENTORY_TYPE invtype, bool IsASC, int sortingId, int settingId) {
    // The flag is stored inverted: descending with sorting id 4 becomes {1, 4}, ascending {0, 4}.
    // GetInventorySorting returns the pair in that form.
    StoreEntry<InventorySortingGroupData>(GetTInventorySetting(settingId).sort,
                                          InventorySortingGroupData::SortingData{invtype, IsASC ? 0 : 1, sortingId});
    Write();
}

std::vector<int> PlayingUIDataSave::GetInventorySorting(INVENTORY_TYPE invtype, int settingId) {
    const auto group = ReadGroup<InventorySortingGroupData>(GetTInventorySetting(settingId).sort);
    const auto* entry = FindEntry(group, invtype);
    return entry ? std::vector{entry->asc, entry->sorting_data} : std::vector<int>{};
}

std::vector<TPlayerShortcutLocal> PlayingUIDataSave::GetTPlayerShortcut(std::optional<int> slot) const {
    std::vector<TPlayerShortcutLocal> entries = shortchutData;
    if (slot) std::erase_if(entries, [&](const TPlayerShortcutLocal& entry) { return entry.slot != *slot; });
    return entries;
}

void PlayingUIDataSave::EquipShortcutSlot(int targetId, SHORTCUT_TYPE type, int slot, int posi) {
    // The old place must be cleared before the new one is filled. With target 7 at position 2
    // moving to position 5, position 2 drops to 0 and position 5 then gets 7. In the reverse order
    // the loop would also clear the new place.
    for (TPlayerShortcutLocal& entry : shortchutData) {
        if (entry.slot == slot && entry.targetId == targetId && entry.type == type) entry.targetId = 0;
    }
    TPlayerShortcutLocal* entry = FindShortcut(slot, posi);
    if (!entry)
        entry = &shortchutData.emplace_back(TPlayerShortcutLocal{.slot = slot, .tPlayerId = 1, .position = posi});
    entry->targetId = targetId;
    entry->type = type;
    Write();
}

void PlayingUIDataSave::DeleteShortcutSlot(int slot, int posi) {
    // The type stays as it was, and EquipShortcutSlot later reuses the entry.
    if (TPlayerShortcutLocal* entry = FindShortcut(slot, posi)) entry->targetId = 0;
    Write();
}

TPlayerShortcutLocal* PlayingUIDataSave::FindShortcut(int slot, int posi) {
    for (TPlayerShortcutLocal& entry : shortchutData) {
        if (entry.slot == slot && entry.position == posi) return &entry;
    }
    return nullptr;
}

}  // namespace gf
