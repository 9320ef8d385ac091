#pragma once

#include "detail/helper/ItemDetailHelperBase.h"

namespace gf {

/// An offer of the item shop.
class ItemDetailShopHelper : public ItemDetailHelperBase {
public:
    using ItemDetailHelperBase::ItemDetailHelperBase;

protected:
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitMainContent(Ref<Object> detailObj, Record record) override;
    Routine DoBuyItem(Record record, Ref<Object> detailObj) override;

private:
    void InitItemSlide();
    void InitItemCoinCore();
    int64_t Total(int unitPrice) const { return int64_t{buyCount} * unitPrice; }
    /// The wallet is known to hold enough.
    bool Purchase(const InventoryDataUI& offer) const;

    int buyCount = 1;
    /// The window closes after one attempt, whatever comes of it.
    bool attempted_ = false;
};

}  // namespace gf
