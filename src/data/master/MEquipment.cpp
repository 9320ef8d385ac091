/*
 * Finds equipment rows by id, along with their picture, materials and next form. Rows are looked
 * up in the master tables at each call and nothing is stored here.
 */
#include "data/master/MEquipment.h"

#include <algorithm>

#include "data/master/DbHelperMaster.h"
#include "data/master/MItem.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {

std::shared_ptr<MEquipment> MEquipment::Get(int eqId) {
    return DbHelperMaster::Instance()->GetMEquipmentByEquipmentId(eqId);
}

Rows<MEquipment> MEquipment::Get(const std::vector<int>& eqId) {
    Rows<MEquipment> rows = DbHelperMaster::Instance()->GetMEquipment();
    // Filters a copy of the whole table, which keeps table order. An id given twice still yields
    // one row, and an unknown id yields none.
    std::erase_if(rows, [&](const auto& row) { return std::ranges::count(eqId, row->equipmentId.value()) == 0; });
    return rows;
}

SpritePtr MEquipment::GetSprite() const { return SpriteStore::Instance()->GetEquipmentSprite(equipmentId); }

std::shared_ptr<MItem> MEquipment::GetUpgradeItem() const {
    using enum UPGRADE_ITEM;
    return MItem::GetMaterial(rank, {WEAPONUPGRADE_LV123, WEAPONUPGRADE_LV123, WEAPONUPGRADE_LV123, WEAPONUPGRADE_LV4,
                                     WEAPONUPGRADE_LV5, WEAPONUPGRADE_LV6});
}

std::shared_ptr<MItem> MEquipment::GetRankupItem() const {
    return MItem::GetRankUpMaterial(rank, UPGRADE_ITEM::WEAPONRANKUP_LV1234, UPGRADE_ITEM::WEAPONRANKUP_LV56);
}

std::shared_ptr<MEquipment> MEquipment::GetRebornTo() const {
    const int target = GetEvoToId();
    // 0 means there is no next form; otherwise the first row with that equipmentId is taken.
    return target == 0 ? nullptr : FirstOf(DbHelperMaster::Instance()->GetMEquipment({.equipmentId = target}));
}

}  // namespace gf
