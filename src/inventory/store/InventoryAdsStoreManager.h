#pragma once

#include "inventory/store/StoreTab.h"

namespace gf {

class ProductBase;

/// The advert store: a gem, coins or a boost for an advert.
class InventoryAdsStoreManager : public StoreTab {
    void AddOffers() override;
    void OnAdvertBegun() override { parts()->Get("closebg")->SetActive(false); }
    void OnAdvertWatched() override { parts()->Get("closebg")->SetActive(true); }
    void initCoinAdsItem();
    /// Adds nothing for a boost that is in effect, as the permanent ones always are.
    void initCommonAdsItemByProduct(ProductBase* pd, const char* spriteName);
};

}  // namespace gf
