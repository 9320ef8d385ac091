#pragma once

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/Records.h"
#include "data/master/ModelBase.h"

namespace gf {

/// One offer of one shop.
struct MShop : ModelBase {
    static constexpr std::string_view kName = "MShop";

    int_ shopId, targetId, targetType, coin, gem;
    FIELDS_WITH_BASE(ModelBase, shopId, targetId, targetType, coin, gem)

    SHOP_TYPE TargetType() const { return static_cast<SHOP_TYPE>(targetType.value()); }
    /// None unless an item is on offer.
    std::shared_ptr<MItem> item() const;
    /// None unless equipment is on offer.
    std::shared_ptr<MEquipment> equipment() const;
};

}  // namespace gf
