#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// What the gem, advert and coin stores share. They have no records, and build their rows themselves.
class StoreTab : public InventoryManagerBase {
protected:
    StoreTab() : InventoryManagerBase(INVENTORY_TYPE::INGAMESHOP) {}

    virtual void AddOffers() = 0;
    /// Around an advert; the second only when it was watched to the end.
    virtual void OnAdvertBegun() {}
    virtual void OnAdvertWatched() {}

    // Rows that pay out for an advert. Without an advert ready they add nothing.
    void initCommonAdsItem(const char* iconSprite, std::string name, std::string detail, std::function<void()> reward);
    void initCurrencyAdsItem(const char* iconSprite, MTEXT_NUM currency, int amount, std::function<void()> reward);
    void initGemAdsItem();

private:
    Routine SetUp() override;
    Routine DoInitContentItem(Records toshowData) override;
    Routine EndFn() override;
    void ShowAdvert(std::function<void()> reward);
};

}  // namespace gf
