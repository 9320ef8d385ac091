#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The owned equipment, below the six slots of what is worn.
class InventoryEquipmentManager : public InventoryManagerBase {
public:
    InventoryEquipmentManager() : InventoryManagerBase(INVENTORY_TYPE::EQUIPMENT) {}

private:
    Routine SetUp() override;
    Routine DoInitTopContent(Records toshowData) override;
    void FillSlot(ObjectPart& slot, const Record& data);
};

}  // namespace gf
