#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The item shop that TakeItemManager's ShopId names when the tab starts.
class InventoryShopManager : public InventoryManagerBase {
public:
    InventoryShopManager() : InventoryManagerBase(INVENTORY_TYPE::SHOP) {}

private:
    Routine SetUp() override;
    Routine DoInitContentItem(Records toshowData) override;
    Routine EndFn() override;
};

}  // namespace gf
