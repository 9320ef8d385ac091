/*
 * Lists what an advert can earn: a gem, boosts and coins. AddOffers fixes the order of the rows,
 * and the helpers inherited from StoreTab build them and run the reward once the advert has been
 * watched. A boost in effect gets no row.
 */
#include "inventory/store/InventoryAdsStoreManager.h"

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

constexpr int kCoinsPerAdvert = 20000;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void InventoryAdsStoreManager::AddOffers() {
    const std::pair<ProductBase*, const char*> boosts[] = {
        {ProductMoreStatus::Instance(), "status_plus"},   {ProductX2Speed::Instance(), "x2_btn"},
        {NonProductAtkPlus::Instance(), "atk"},           {ProductDmgLimit::Instance(), "atk_break"},
        {ProductMagicLimit::Instance(), "magic_break"},   {NonProductAtkSpdPlus::Instance(), "spd"},
        {ProductAtkSpdLimit::Instance(), "atkspd_break"}, {ProductSpdLimit::Instance(), "spd_break"},
        {ProductLuckyLimit::Instance(), "lucky_break"},   {NonProductExpPlus::Instance(), "exp"},
        {NonProductDropPlus::Instance(), "drop"},
    };
    initGemAdsItem();
    for (const auto& [boost, icon] : boosts) initCommonAdsItemByProduct(boost, icon);
    initCoinAdsItem();
    initCommonAdsItemByProduct(NonProductGoldPlus::Instance(), "coin");
}

void InventoryAdsStoreManager::initCoinAdsItem() {
    // The reward spends a negative amount, which pays the coins in. Label and payment use the same
    // constant, so they can't drift apart.
    initCurrencyAdsItem("coin", MTEXT_NUM::UI_Coin, kCoinsPerAdvert,
                        [] { DbHelperPlayer::Instance()->UseCoin(kWalletId, -kCoinsPerAdvert); });
}

void InventoryAdsStoreManager::initCommonAdsItemByProduct(ProductBase* pd, const char* spriteName) {
    if (pd->HasEffect()) return;
    // The time is cut to whole minutes by integer division: a timerSec of 1800 would read 30, and
    // 90 would read 1.
    const std::string detail = Format(ExClass::Text(MTEXT_NUM::UI_MENU_SHOP_AlertAdsConfirm), pd->title, "") +
                               Format(" {0}", ProductBase::timerSec / kSecondsPerMinute) +
                               ExClass::Text(MTEXT_NUM::UI_COMMON_Min);
    // The raw pointer is kept until the advert has been watched, so pd must live that long.
    // AddOffers passes shared instances.
    initCommonAdsItem(spriteName, pd->title, detail, [pd] { pd->ActivateAfterAds(); });
}

}  // namespace gf
