#include "rules/upgrade/EquipmentMenuHelper.h"

#include "data/player/EquipmentData.h"

namespace gf {
namespace {

constexpr int64_t kCoinsPerRankUp = 5000;

}  // namespace

int EquipmentMenuHelper::GetRebornMoney(const EquipmentData& item) {
    return Saturate(item.GetReborn() * kCoinsPerRankUp + kCoinsPerRankUp);
}

}  // namespace gf
