// The fourteen boosts.
#pragma once

#include "core/Singleton.h"
#include "rules/boost/ProductBase.h"

namespace gf {

// Permanent

struct ProductAutoAtk : ProductBase, Singleton<ProductAutoAtk> {
    // As with the other boosts, one shared instance holds the switch, so turning it on in one
    // place shows everywhere.
    ProductAutoAtk();
};

struct ProductAutoItem : ProductBase, Singleton<ProductAutoItem> {
    ProductAutoItem();
};

struct ProductX2Speed : ProductBase, Singleton<ProductX2Speed> {
    ProductX2Speed();
    // The base version must still be called in an override, since it stores the start and sets
    // isActive.
    void ActivateAfterAds() override;
};

struct ProductDmgLimit : ProductBase, Singleton<ProductDmgLimit> {
    ProductDmgLimit();
};

struct ProductAtkSpdLimit : ProductBase, Singleton<ProductAtkSpdLimit> {
    ProductAtkSpdLimit();
};

struct ProductSpdLimit : ProductBase, Singleton<ProductSpdLimit> {
    ProductSpdLimit();
    // Has an effect beyond the switch: a player already in the field needs its speeds reloaded.
    void ActivateAfterAds() override;
};

struct ProductLuckyLimit : ProductBase, Singleton<ProductLuckyLimit> {
    ProductLuckyLimit();
};

struct ProductMagicLimit : ProductBase, Singleton<ProductMagicLimit> {
    ProductMagicLimit();
};

struct ProductMoreStatus : ProductBase, Singleton<ProductMoreStatus> {
    /// The extra status points of each level.
    static constexpr int value = 3;

    ProductMoreStatus();
};

// Started by an advert

struct NonProductAtkPlus : ProductBase, Singleton<NonProductAtkPlus> {
    // Unlike the permanent ones, this kind can run out: HasEffect turns false after timerSec, but
    // isActive stays true until CheckTimeOut is called.
    NonProductAtkPlus();
};

struct NonProductAtkSpdPlus : ProductBase, Singleton<NonProductAtkSpdPlus> {
    NonProductAtkSpdPlus();
};

struct NonProductDropPlus : ProductBase, Singleton<NonProductDropPlus> {
    NonProductDropPlus();
};

struct NonProductExpPlus : ProductBase, Singleton<NonProductExpPlus> {
    NonProductExpPlus();
    // Starting the boost must also drop the percentage StoreSys keeps. Nothing here does so when
    // the hour ends.
    void ActivateAfterAds() override;
};

struct NonProductGoldPlus : ProductBase, Singleton<NonProductGoldPlus> {
    NonProductGoldPlus();
};

}  // namespace gf
