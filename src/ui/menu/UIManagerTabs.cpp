/*
 * Opens the inventory tabs, the stores and the main character's detail window, and closes them
 * when the character dies. The tab openers choose a manager class and pass it to OpenItemMenuBase,
 * which checks that opening is allowed, closes the old tabs, waits for the lock screen, and only
 * then adds that class to a pooled frame under uiRoot. Because uiRoot's children are what
 * UIManager counts, a tab stops the field just by hanging there.
 */
#include "combat/skill/SkillManager.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/pool/ObjectPool.h"
#include "detail/ItemDetailManager.h"
#include "field/actor/Player.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/store/InventoryAdsStoreManager.h"
#include "inventory/store/InventoryCoinStoreManager.h"
#include "inventory/store/InventoryShopManager.h"
#include "inventory/store/InventoryStoreManager.h"
#include "inventory/tabs/InventoryCardManager.h"
#include "inventory/tabs/InventoryCharacterManager.h"
#include "inventory/tabs/InventoryEquipmentManager.h"
#include "inventory/tabs/InventoryGiftManager.h"
#include "inventory/tabs/InventoryItemManager.h"
#include "inventory/tabs/InventoryNewsManager.h"
#include "inventory/tabs/InventorySkillManager.h"
#include "inventory/tabs/PictureBookTabs.h"
#include "rules/CharacterParameter.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {

template <class T>
Routine UIManager::OpenItemMenuBase(bool clearChild, bool IsPassive) {
    if (SkillManager::IsCharging) co_return;
    // The fallen may still fetch the gem for a revival.
    const Ref<Player> player = GameMainController::ReadyPlayer();
    // The type test is exact: the ads and coin stores are refused like any other tab when the
    // character is missing or dead.
    if ((!player || player->charparam()->IsDead()) && !std::is_same_v<T, InventoryStoreManager>) co_return;
    if (clearChild) co_await CloseTabs();

    // The flag is shared with the callback, so it stays valid even if this routine is stopped
    // before the lock screen reports back. The routine leaves the lock message up when it ends.
    const auto locked = std::make_shared<bool>(false);
    GlobalMenuManager::Instance()->ShowLockMsg([locked] { *locked = true; });
    co_await WaitUntil([locked] { return *locked; });
    const Ref<Object> menu = ObjectPool::Instance()->GetNormal(PoolEnum::itembaseMenu);
    menu->SetParent(uiRoot, Keep::LocalPlacement);
    const Ref<InventoryManagerBase> tab = menu->Add<T>();
    // The mode is set once the manager has been added, and only for a passive request; otherwise
    // the manager keeps its own starting mode.
    if (const auto skills = tab.As<InventorySkillManager>(); skills && IsPassive)
        skills->currentMode = InventorySkillManager::mode::passive;
}

template <class T>
Routine UIManager::OpenStore(std::function<void()> callback) {
    // A refused opening simply ends the inner routine early, so control still reaches the
    // callback, which therefore says nothing about success.
    co_await OpenItemMenuBase<T>();
    ExClass::Call(std::move(callback));
}

Routine UIManager::OpenEquipMenu() { return OpenItemMenuBase<InventoryEquipmentManager>(); }
Routine UIManager::OpenLibEquipMenu() { return OpenItemMenuBase<InventoryLibEquipmentManager>(); }
Routine UIManager::OpenCardMenu() { return OpenItemMenuBase<InventoryCardManager>(); }
Routine UIManager::OpenLibCardMenu() { return OpenItemMenuBase<InventoryLibCardManager>(); }
Routine UIManager::OpenCharMenu() { return OpenItemMenuBase<InventoryCharacterManager>(); }
Routine UIManager::OpenLibCharMenu() { return OpenItemMenuBase<InventoryLibCharacterManager>(); }
Routine UIManager::OpenItemMenu() { return OpenItemMenuBase<InventoryItemManager>(); }
Routine UIManager::OpenGiftMenu() { return OpenItemMenuBase<InventoryGiftManager>(); }
Routine UIManager::OpenNewsMenu() { return OpenItemMenuBase<InventoryNewsManager>(); }
Routine UIManager::OpenShopMenu(bool clearChild) { return OpenItemMenuBase<InventoryShopManager>(clearChild); }

Routine UIManager::OpenSkillMenu(bool clearChild, bool IsPassive) {
    return OpenItemMenuBase<InventorySkillManager>(clearChild, IsPassive);
}

Routine UIManager::OpenStoreMenu(std::function<void()> callback) {
    return OpenStore<InventoryStoreManager>(std::move(callback));
}

Routine UIManager::OpenAdsStoreMenu(std::function<void()> callback) {
    return OpenStore<InventoryAdsStoreManager>(std::move(callback));
}

Routine UIManager::OpenCoinStoreMenu(std::function<void()> callback) {
    return OpenStore<InventoryCoinStoreManager>(std::move(callback));
}

Routine UIManager::OpenStatusMenu() {
    // The lambda writes to this local by reference, which holds because the routine stays
    // suspended here until the data request is over. If there is no main character, the pointer
    // stays empty and no window opens.
    std::shared_ptr<InventoryDataUI> main;
    co_await InventoryDataConnector::GetInventoryData(INVENTORY_TYPE::CHARACTER, [&main](const auto& characters) {
        main = InventoryDataConnector::MainCharacterOf(characters);
    });
    if (main) ItemDetailManager::Instance()->ShowDetail(main, false);
}

void UIManager::DeadProcess() {
    ItemDetailManager::Instance()->ForceCloseDetail();
    // The closing runs as a routine of its own, so the tabs may still be up when this returns.
    StartRoutine(CloseTabs());
}

Routine UIManager::CloseTabs() {
    for (const Ref<InventoryManagerBase>& tab : uiRoot->GetAllInChildren<InventoryManagerBase>()) {
        // Tabs close one after another, and each wait can last several frames. A tab from the list
        // may be gone by its turn, hence the test just before use.
        if (tab) co_await tab->CloseDetail();
    }
}

}  // namespace gf
