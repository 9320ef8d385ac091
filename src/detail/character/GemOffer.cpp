/*
 * Sells goods for gems: asks the player, checks the balance, then takes the gems and grants the
 * goods within one transaction.
 */
#include "detail/character/GemOffer.h"

#include "core/ExClass.h"
#include "data/db/Transaction.h"
#include "engine/base/Format.h"
#include "rules/StoreHelper.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;

// The order matters: goods are granted only after the gems are taken, and a failure in either
// skips the commit.
bool Trade(int gems, const std::function<bool()>& grant) {
    Transaction transaction;
    return StoreHelper::Instance()->UseGem(gems) && grant() && transaction.Commit();
}

}  // namespace

bool GemOffer::CheckBalance() const {
    if (StoreHelper::Instance()->GetCurrentGem() >= gems) return true;
    GlobalMenuManager::Instance()->ShowNotEnoughAlert(UI_Gem);
    return false;
}

void GemOffer::Ask(std::function<bool()> grant, std::function<void()> bought) const {
    // Copies the offer, which may be a local of the caller, and checks the balance on
    // confirmation.
    const auto buy = [offer = *this, grant, bought] {
        if (!offer.CheckBalance() || !Trade(offer.gems, grant)) return;
        bought();
        GlobalMenuManager::Instance()->ShowAlert(
            Format(ExClass::Text(UI_ALERT_MSG_purchasednThankyou), offer.goods, offer.count));
    };
    GlobalMenuManager::Instance()->ShowAlert(
        Format(ExClass::Text(UI_ALERT_MSG_AlertBuyConfirm), gems, ExClass::Text(UI_Gem), count, goods), "", nullptr,
        buy, [] {});
}

}  // namespace gf
