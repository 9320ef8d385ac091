/*
 * Supplies the rank-up window with what is particular to cards: the helper for names and costs,
 * the hint, the owned rows and the merge.
 */
#include "detail/rankup/UpgradeCardMenuManagerNew.h"

#include "data/player/DbHelperPlayer.h"
#include "detail/helper/ItemDetailCardHelper.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {

UpgradeCardMenuManagerNew::UpgradeCardMenuManagerNew()
    : UpgradeMenuCoreManagerNew(INVENTORY_TYPE::CARD, std::make_unique<CardMenuHelper>(),
                                MTEXT_NUM::UI_SameLv10cardisrequireforrankupequipment) {}

Routine UpgradeCardMenuManagerNew::DoRankupEquipment(int baseTplayerId, int targetTplayerid,
                                                     std::function<void()> done) {
    // The routine's frame holds the helper until the awaited merge is over.
    const auto helper = std::make_shared<ItemDetailCardHelper>(this);
    co_await helper->DoRankupCard(baseTplayerId, targetTplayerid, std::move(done));
}

void UpgradeCardMenuManagerNew::ReloadEquipmentData() {
    const auto owned = DbHelperPlayer::Instance()->GetAllCard();
    // Replaces the former rows, so calling this again does not list a card twice.
    nowEquipmentItem.assign(owned.begin(), owned.end());
}

}  // namespace gf
