/*
 * Fills the detail window for an owned stack and carries out its use and trash actions. Both
 * actions change the player's data first, and only when that succeeds do they reload the data, the
 * skill UI and then the window, so a refusal leaves everything on screen as it was.
 */
#include "detail/helper/ItemDetailItemHelper.h"

#include "data/player/DbHelperPlayer.h"
#include "features/item/UseItemManager.h"
#include "inventory/InventoryDataConnector.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {

Routine ItemDetailItemHelper::InitTopContent(Ref<Object>, Record record) {
    if (!record->itemData || !record->itemData->item) co_return;
    // An entry without tPlayerData counts as one piece, whatever its own count says.
    const int count = record->itemData->tPlayerData ? record->count() : 1;
    co_await ShowTop(record, record->GetName(), record->GetDetail(), count);
}

void ItemDetailItemHelper::InitMainContent(Ref<Object>, Record) { Part("content_group")->SetActive(false); }

Routine ItemDetailItemHelper::DoUseItem(Record record) {
    const Ref<UseItemManager> items = UseItemManager::Instance();
    if (!items) co_return ReloadAllData(true);
    // The callback and the wait share this value, so it outlives either of them. Empty means that
    // no answer has come yet, which a plain bool could not tell apart from a refusal.
    const auto used = std::make_shared<std::optional<bool>>();
    items->UseItem(record->inventoryId, [used](bool result) { *used = result; });
    co_await WaitUntil([used] { return used->has_value(); });
    if (!**used) co_return;
    co_await NextFrame();
    ReloadAllData(true);
    if (const auto hub = SubMenuManager::Instance()) hub->ReloadSkillUI();
    co_await ReloadWindow(record);
}

Routine ItemDetailItemHelper::DoTrash(Record record) {
    // The stack as it is now: it may have grown, shrunk or gone since the window was filled.
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    const Record stack = InventoryDataConnector::DoConvertData(FirstOf(owned.GetAllItem(record->inventoryId)));
    if (!stack) co_return;
    stack->inventoryType = INVENTORY_TYPE::ITEM;
    // Price and id both come from the fresh stack, so what is paid for is what gets deleted.
    if (!Sell(stack->SellPrice(), [&] { return owned.DeleteItem(stack->inventoryId); })) co_return;
    ReloadAllData(true);
    if (const auto hub = SubMenuManager::Instance()) hub->ReloadSkillUI();
    co_await ReloadWindow(record);
    co_await NextFrame();
}

}  // namespace gf
