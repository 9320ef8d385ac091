/*
 * Shows a shop offer and buys it. The slider sets buyCount, and Total derives from it the prices
 * that are shown, checked and charged, so the three agree. DoBuyItem compares the totals with the
 * wallet before Purchase charges and delivers inside one transaction. Once attempted_ is set,
 * neither a second press nor the slider has an effect.
 */
#include "detail/helper/ItemDetailShopHelper.h"

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/helper/ItemDetailEquipHelper.h"
#include "engine/base/Format.h"
#include "engine/canvas/widgets/Slider.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "rules/StoreHelper.h"
#include "rules/upgrade/EquipmentMenuHelper.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr int kUnitsPerNotch = 5;

// Equipment offers carry no itemData, so they are sold one at a time.
bool IsSoldInBulk(const InventoryDataUI& offer) {
    if (!offer.itemData) return false;
    const ITEM_TYPE type = offer.itemData->item->itemType();
    return type == ITEM_TYPE::POTION || type == ITEM_TYPE::BOX || type == ITEM_TYPE::MATERIAL;
}

}  // namespace

Routine ItemDetailShopHelper::InitTopContent(Ref<Object>, Record record) {
    if (!record->itemData && !record->eqData) co_return;
    std::string name = record->GetName();
    if (record->eqData) name = Tagged(name, ItemDetailEquipHelper::TypeTag(*record->eqData->equipment));
    Part("shopgroup")->SetActive(true);
    co_await ShowTop(record, name, record->GetDetail());
    Part("buy_slider_group")->SetActive(IsSoldInBulk(*record));
    Part("buy_gem_group")->SetActive(record->gem > 0);
    Part("buy_coin_group")->SetActive(record->price > 0);
    InitItemCoinCore();
    if (IsSoldInBulk(*record)) InitItemSlide();
}

// Runs only for goods sold in bulk; for other offers buyCount stays 1. The new handler goes in
// after the reset to 0, so the reset does not reach it, and it holds a shared pointer because the
// slider may outlast this window's use of the helper.
void ItemDetailShopHelper::InitItemSlide() {
    const Ref<Slider> slider = Part<Slider>("buy_slider");
    slider->onValueChanged = nullptr;  // That of the last offer which this pooled window showed.
    slider->SetValue(0);
    slider->onValueChanged = [this, keptAlive = shared_from_this()](float value) {
        if (attempted_) return;
        // Notch 0 would mean no pieces, so it is raised to 1; notch 1 gives 5 and notch 3 gives
        // 15.
        buyCount = std::max(1, kUnitsPerNotch * ToInt(value));
        InitItemCoinCore();
    };
}

void ItemDetailShopHelper::InitItemCoinCore() {
    SetLabel("buy_count_text", Format("x{0}", buyCount));
    SetLabel("buy_coin_text", ToText(Total(_invData->price), "#,##0"));
    SetLabel("buy_gem_text", ToText(Total(_invData->gem), "#,##0"));
}

void ItemDetailShopHelper::InitMainContent(Ref<Object>, Record record) {
    SetContentHeight(record->eqData ? ItemDetailEquipHelper::kRowsHeight : 0);
    Part("content_group")->SetActive(record->eqData != nullptr);
    if (record->eqData) Start(ShowRows(EquipmentMenuHelper::GetItemStatusTextForEquipMenu(*record->eqData)));
}

// Succeeds only with a row id and a commit; each earlier return leaves the transaction
// uncommitted. Equipment is granted without a count, which matches the charge because buyCount is
// 1 there.
bool ItemDetailShopHelper::Purchase(const InventoryDataUI& offer) const {
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    Transaction transaction;
    if (!owned.UseCoin(kWalletId, Saturate(Total(offer.price)))) return false;
    if (offer.gem > 0 && !StoreHelper::Instance()->UseGem(Saturate(Total(offer.gem)))) return false;
    const int rowId = offer.itemData ? owned.GetItem(offer.masterId, buyCount, /*showMsg=*/false)
                                     : owned.GetEquipment(offer.masterId, /*showMsg=*/false);
    return rowId != 0 && transaction.Commit();
}

Routine ItemDetailShopHelper::DoBuyItem(Record record, Ref<Object>) {
    // Sets the flag and tests its old value in one step, so a second press during the waits below
    // ends here.
    if (std::exchange(attempted_, true)) co_return;
    const Ref<GlobalMenuManager> overlays = GlobalMenuManager::Instance();
    const auto wallet = DbHelperPlayer::Instance()->GetWallet();
    // Totals are 64-bit: 50 pieces at 100,000,000 come to 5,000,000,000, more than a 32-bit int
    // holds. Gems are checked first, so an offer short of both reports gems.
    if (wallet->AllGem() < Total(record->gem)) {
        overlays->ShowNotEnoughAlert(MTEXT_NUM::UI_Gem);
    } else if (wallet->coin.value() < Total(record->price)) {
        overlays->ShowNotEnoughAlert(MTEXT_NUM::UI_Coin);
    } else if (Purchase(*record)) {
        InventoryManagerBase::IsDataChange[INVENTORY_TYPE::ITEM] = true;
        co_await overlays->ShowAlertIE(
            Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_purchasednThankyou), record->GetName(), buyCount));
    }  // A purchase fails only in writing, which the overlays tell of.
    co_await NextFrame();
    // Reached after a refusal as well as after a purchase.
    ReloadAllData(true);
    CloseWindow();
}

}  // namespace gf
