/*
 * Shows the offers of the current item shop as rows, each of which opens the item's detail view
 * when tapped. SetUp takes the shop id and prepares the tab, DoInitContentItem builds the rows one
 * by one, and EndFn refreshes the rank-up window.
 */
#include "inventory/store/InventoryShopManager.h"

#include "combat/drop/TakeItemManager.h"
#include "core/ExClass.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Format.h"
#include "inventory/icon/RecordPictures.h"
#include "inventory/store/ShopRow.h"

namespace gf {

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
        // A fresh row for each offer, so one without a price doesn't take over the currency of the
        // one before.
        ShopRow row{.frame = data->GetFrameIcon(),
                    .name = data->GetName(),
                    .detail = data->GetDetail(),
                    .onTap = WhileAlive([this, data] { ViewItemDetail(data); })};
        // Awaited inside the loop, so a row is added once its picture has arrived, and the rows
        // keep the order of the records.
        row.icon = co_await LoadPicture(data);
        if (data->price > 0 || data->gem > 0) {
            // Coins win if both prices are set. A price of 0 with 5 gems shows "5" and the gem;
            // with both at 0 the price stays empty and neither currency mark shows.
            row.currency = data->price > 0 ? ShopRow::Currency::Coin : ShopRow::Currency::Gem;
            row.price = ToText(data->price > 0 ? data->price : data->gem, "#,##0");
        }
        row.Fill(*AddRow(PoolEnum::shop_content));
    }
    co_await EndRows();
}

Routine InventoryShopManager::EndFn() {
    co_await NextFrame();
    ItemDetailManager::Instance()->ReloadRankupWin();  // What was bought may be what it lacked.
}

}  // namespace gf
