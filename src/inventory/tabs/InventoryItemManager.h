#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The owned items, below the main character's box.
class InventoryItemManager : public InventoryManagerBase {
public:
    InventoryItemManager() : InventoryManagerBase(INVENTORY_TYPE::ITEM) {}

private:
    Routine SetUp() override;
    Routine DoInitTopContent(Records toshowData) override;
};

}  // namespace gf
