#pragma once

#include "inventory/store/StoreTab.h"

namespace gf {

/// The coin store: packs of coins for gems.
class InventoryCoinStoreManager : public StoreTab {
    void AddOffers() override;
    void initCoinByGem(int price, int coin);
    void Confirm(int price, int coin);
    void Buy(int price, int coin);
};

}  // namespace gf
