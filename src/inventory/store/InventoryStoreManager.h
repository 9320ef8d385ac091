#pragma once

#include "inventory/store/StoreTab.h"

namespace gf {

/// The gem store: a gem for an advert.
class InventoryStoreManager : public StoreTab {
    void AddOffers() override { initGemAdsItem(); }
};

}  // namespace gf
