/*
 * The common base of the store tabs. It prepares the menu, lets the subclass add its rows through
 * AddOffers, and provides rows that pay a reward for an advert. A tap on such a row goes to
 * ShowAdvert, which calls the hooks OnAdvertBegun and OnAdvertWatched around the advert and
 * refreshes the money display.
 */
#include "inventory/store/StoreTab.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/base/Format.h"
#include "field/actor/Player.h"
#include "inventory/store/ShopRow.h"
#include "online/InternetStatus.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/CharacterParameter.h"
#include "rules/StoreHelper.h"
#include "rules/boost/AdsManager.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr int kGemsPerAdvert = 1;

}  // namespace

Routine StoreTab::SetUp() {
    SmallMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Shop);
    InitLabel("", ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_ItemList));
    return CommonInit(kOffersPerPage);
}

// The records are ignored, since the rows come from AddOffers. It has to run between BeginRows and
// EndRows.
Routine StoreTab::DoInitContentItem(Records) {
    co_await BeginRows();
    AddOffers();
    co_await EndRows();
}

Routine StoreTab::EndFn() {
    // A player who is dead when the tab ends gets the revive choice again. There may be no ready
    // player, hence the null check.
    if (const Ref<Player> player = GameMainController::ReadyPlayer(); player && player->charparam()->IsDead()) {
        SubMenuManager::Instance()->ShowReviveChoice();
    }
    co_await NextFrame();
}

void StoreTab::initCommonAdsItem(const char* iconSprite, std::string name, std::string detail,
                                 std::function<void()> reward) {
    // Without an advert ready the row is left out altogether, so a store can have fewer rows than
    // AddOffers asks for.
    if (!AdsManager::Instance()->IsAdsReady()) return;
    const ShopRow row{.icon = SpriteStore::Instance()->GetUiSprite(iconSprite),
                      .frame = SpriteStore::Instance()->GetUiSprite("iconframe"),
                      .name = std::move(name),
                      .detail = std::move(detail),
                      .price = ExClass::Text(MTEXT_NUM::UI_COMMON_Free),
                      .onTap = WhileAlive([this, reward] { ShowAdvert(reward); })};
    row.Fill(*AddRow(PoolEnum::shop_content));
}

void StoreTab::initCurrencyAdsItem(const char* iconSprite, MTEXT_NUM currency, int amount,
                                   std::function<void()> reward) {
    const std::string name = ExClass::Text(currency);
    // The title takes the name first and the detail text the amount first. With a currency text of
    // "Gem" and an amount of 1, the title reads "Gemx1".
    initCommonAdsItem(iconSprite, Format("{0}x{1}", name, amount),
                      Format(ExClass::Text(MTEXT_NUM::UI_MENU_SHOP_AlertAdsConfirm), amount, name), std::move(reward));
}

void StoreTab::initGemAdsItem() {
    initCurrencyAdsItem("gem", MTEXT_NUM::UI_Gem, kGemsPerAdvert,
                        [] { StoreHelper::Instance()->GiveFreeGem(kGemsPerAdvert); });
}

void StoreTab::ShowAdvert(std::function<void()> reward) {
    // Checked again, as the advert or the connection may be gone by the time of the tap. It comes
    // before OnAdvertBegun, so a refused tap leaves the tab as it was.
    if (!InternetStatus::Instance()->IsOnline() || !AdsManager::Instance()->IsAdsReady()) return;
    OnAdvertBegun();
    // The reward is earned even when the tab has gone by then.
    AdsManager::Instance()->ShowAds([tab = Ref<StoreTab>(this), reward] {
        reward();
        // Set before the test for the tab, so the change is recorded along with the reward even if
        // the tab has closed.
        IsDataChange[INVENTORY_TYPE::INGAMESHOP] = true;
        if (!tab) return;
        tab->OnAdvertWatched();
        tab->UpdateMoneyData();
    });
}

}  // namespace gf
