/*
 * Sells fixed packs of coins for gems. A tap on a row leads to Confirm, which asks the player,
 * then to Buy, which checks the gems and has Trade move both currencies in one transaction. Lock
 * and Unlock enclose the purchase: Confirm takes the lock and Buy gives it back.
 */
#include "inventory/store/InventoryCoinStoreManager.h"

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "inventory/store/InventoryStoreManager.h"
#include "inventory/store/ShopRow.h"
#include "online/InternetStatus.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/StoreHelper.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

// Larger packs give more for each gem: 39,000 coins at 1 gem, 40,000 at 10, 50,000 at 50 and
// 55,000 at 100.
constexpr struct {
    int gems, coins;
} kPacks[] = {{1, 39'000}, {10, 400'000}, {50, 2'500'000}, {100, 5'500'000}};

// The transaction is opened before either change. The steps run from left to right and stop at the
// first failure, so coins are not added when the gems can't be taken, and Commit is reached only
// after both have succeeded.
bool Trade(int gems, int coins) {
    Transaction transaction;
    return StoreHelper::Instance()->UseGem(gems) && DbHelperPlayer::Instance()->UseCoin(kWalletId, -coins) &&
           transaction.Commit();
}

}  // namespace

void InventoryCoinStoreManager::AddOffers() {
    for (const auto& [gems, coins] : kPacks) initCoinByGem(gems, coins);
}

void InventoryCoinStoreManager::initCoinByGem(int price, int coin) {
    const ShopRow row{.icon = SpriteStore::Instance()->GetUiSprite("coin"),
                      .frame = SpriteStore::Instance()->GetUiSprite("iconframe"),
                      .name = Format("{0} x {1}", ExClass::Text(MTEXT_NUM::UI_Coin), coin),
                      .price = ToText(price, "#,##0"),
                      .currency = ShopRow::Currency::Gem,
                      .onTap = WhileAlive([this, price, coin] { Confirm(price, coin); })};
    row.Fill(*AddRow(PoolEnum::shop_content));
}

void InventoryCoinStoreManager::Confirm(int price, int coin) {
    const std::string question = Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_AlertBuyConfirm), price,
                                        ExClass::Text(MTEXT_NUM::UI_Gem), coin, ExClass::Text(MTEXT_NUM::UI_Coin));
    const auto yes = WhileAlive([this, price, coin] {
        // The connection is checked when the player agrees, as it may have changed since the
        // question appeared. Offline, nothing is locked or bought.
        if (InternetStatus::Instance()->IsOnline()) Lock([this, price, coin] { Buy(price, coin); });
    });
    GlobalMenuManager::Instance()->ShowAlert(question, "", nullptr, yes, [] {});
}

void InventoryCoinStoreManager::Buy(int price, int coin) {
    GlobalMenuManager& overlays = *GlobalMenuManager::Instance();
    // Exactly enough gems will do: with 10 gems the pack for 10 goes on to Trade, with 9 the
    // player is offered the gem store.
    if (StoreHelper::Instance()->GetCurrentGem() < price) {
        overlays.ShowNotEnoughAlert(MTEXT_NUM::UI_Gem, WhileAlive([this] { SwapMenu<InventoryStoreManager>(); }));
    } else if (Trade(price, coin)) {
        UpdateMoneyData();
        IsDataChange[invType()] = true;
        overlays.ShowAlert(
            Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_purchasednThankyou), ExClass::Text(MTEXT_NUM::UI_Coin), coin));
    }
    // Reached on every branch, also after a failed trade, which shows no message. An early return
    // above would leave the tab locked.
    Unlock();
}

}  // namespace gf
