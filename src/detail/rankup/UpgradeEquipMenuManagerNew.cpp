/*
 * Supplies the rank-up window with what is particular to equipment, while choosing a material and
 * closing stay in the base class.
 */
#include "detail/rankup/UpgradeEquipMenuManagerNew.h"

#include "data/player/DbHelperPlayer.h"
#include "detail/helper/ItemDetailEquipHelper.h"
#include "rules/upgrade/EquipmentMenuHelper.h"

namespace gf {

UpgradeEquipMenuManagerNew::UpgradeEquipMenuManagerNew()
    : UpgradeMenuCoreManagerNew(INVENTORY_TYPE::EQUIPMENT, std::make_unique<EquipmentMenuHelper>(),
                                MTEXT_NUM::UI_SameLv10equipmentisrequireforrankupequipment) {}

Routine UpgradeEquipMenuManagerNew::DoRankupEquipment(int baseTplayerId, int targetTplayerid,
                                                      std::function<void()> done) {
    // Kept in a local across the wait, so the helper stays alive until the merge has ended and
    // `done` has had its chance to run.
    const auto helper = std::make_shared<ItemDetailEquipHelper>(this);
    co_await helper->DoRankupEquipment(baseTplayerId, targetTplayerid, std::move(done));
}

void UpgradeEquipMenuManagerNew::ReloadEquipmentData() {
    const auto owned = DbHelperPlayer::Instance()->GetAllEquipment();
    // Copies the rows into the base class's list, dropping what was there.
    nowEquipmentItem.assign(owned.begin(), owned.end());
}

}  // namespace gf
