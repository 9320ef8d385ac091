#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

struct TUserGift;

/// The gift box.
class InventoryGiftManager : public InventoryManagerBase {
public:
    InventoryGiftManager() : InventoryManagerBase(INVENTORY_TYPE::GIFT) {}

private:
    Routine SetUp() override;
    Routine DoInitMiddleContent() override;
    Routine DoInitContentItem(Records toshowData) override;
    Routine AddGiftRow(Record data);
    // Both begin with the lock screen up.
    Routine TakeGift(std::shared_ptr<TUserGift> giftData);
    Routine TakeAllGift();
};

}  // namespace gf
