/*
 * Resolves an offer's targetId in the table that its targetType selects, since the same number may
 * name an item or a piece of equipment.
 */
#include "data/master/MShop.h"

#include "data/master/DbHelperMaster.h"

namespace gf {

std::shared_ptr<MItem> MShop::item() const {
    return TargetType() == SHOP_TYPE::ITEM ? DbHelperMaster::Instance()->GetMItemByItemId(targetId) : nullptr;
}

std::shared_ptr<MEquipment> MShop::equipment() const {
    if (TargetType() != SHOP_TYPE::EQUIP) return nullptr;
    return FirstOf(DbHelperMaster::Instance()->GetMEquipment({.equipmentId = targetId}));
}

}  // namespace gf
