#include "inventory/store/InventoryShopManager.h"

#include "combat/drop/TakeItemManager.h"
#include "core/ExClass.h"
#include "data/master/MItem.h"
#include "engine/base/Format.h"
#include "inventory/icon/RecordPictures.h"
#include "inventory/store/ShopRow.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {

void InventoryShopManager::OfferToBuy(const MItem& needed) {
    const Ref<GlobalMenuManager> overlays = GlobalMenuManager::Instance();
    if (!overlays) return;
    const auto visitShop = [shopId = static_cast<int>(needed.itemId)] {
        TakeItemManager::ShopId = shopId;
        UIManager::Instance()->OpenShopMenu_(false);
    };
    overlays->ShowAlert(Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_LevelupErrMsgItemRequire), needed.name()), "",
                        needed.GetSprite(), visitShop, [] {});
}

Routine InventoryShopManager::SetUp() {
    shopID = TakeItemManager::ShopId;
    SmallMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Shop);
    InitLabel("", ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_ItemList));
    co_await CommonInit(kOffersPerPage);
    pm->SetControl(false);
}

Routine InventoryShopManager::DoInitContentItem(Records toshowData) {
    if (toshowData.size() <= 1) ExtraSmallMenuMode();
    co_await BeginRows();
    for (const Record& data : toshowData) {
        ShopRow row{.frame = data->GetFrameIcon(),
                    .name = data->GetName(),
                    .detail = data->GetDetail(),
                    .onTap = WhileAlive([this, data] { ViewItemDetail(data); })};
        row.icon = co_await LoadPicture(data);
        if (data->price > 0 || data->gem > 0) {
            row.currency = data->price > 0 ? ShopRow::Currency::Coin : ShopRow::Currency::Gem;
            row.price = ToText(data->price > 0 ? data->price : data->gem, "#,##0");
        }
        row.Fill(*AddRow(PoolEnum::shop_content));
    }
    co_await EndRows();
}

Routine InventoryShopManager::EndFn() {
    co_await NextFrame();
    // TODO(ItemDetailManager): ReloadRankupWin, so that what was bought shows there.
}

}  // namespace gf
