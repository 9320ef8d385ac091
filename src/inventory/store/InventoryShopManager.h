#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The item shop that TakeItemManager's ShopId names when the tab starts.
class InventoryShopManager : public InventoryManagerBase {
public:
    InventoryShopManager() : InventoryManagerBase(INVENTORY_TYPE::SHOP) {}

    /// Says that the item is needed, and offers to open the shop that sells it over whatever is open.
    static void OfferToBuy(const MItem& needed);

private:
    Routine SetUp() override;
    Routine DoInitContentItem(Records toshowData) override;
    Routine EndFn() override;
};

}  // namespace gf
