#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The headlines of the news.
class InventoryNewsManager : public InventoryManagerBase {
public:
    InventoryNewsManager() : InventoryManagerBase(INVENTORY_TYPE::NEWS) {}

private:
    Routine SetUp() override;
    Routine DoInitContentItem(Records toshowData) override;
};

}  // namespace gf
