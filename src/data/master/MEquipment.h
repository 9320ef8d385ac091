#pragma once

#include <vector>

#include "core/SplitValue.h"
#include "data/master/AbilityHolder.h"
#include "data/master/EvoAbleModelBase.h"

namespace gf {

/// A weapon, hat, armour, accessory or guard. Its race bonuses and on-hit chances are read with GetValue.
struct MEquipment : EvoAbleModelBase, AbilityHolder {
    static constexpr std::string_view kName = "MEquipment";

    /// Always equal to `id`.
    int_ equipmentId;
    /// 0 for no limit.
    int_ maxRebirth;
    int_ coin, type;
    int rank = 0;
    float minusAttackSpeed = 0;
    int_ STR, AGI, INT, DEX, VIT, LUK, atk, mAtk, def, hp, sp;
    /// The scale of its picture when worn.
    float size = 0;
    FIELDS_WITH_BASE(EvoAbleModelBase, equipmentId, maxRebirth, coin, type, rank, minusAttackSpeed, STR, AGI, INT, DEX,
                     VIT, LUK, atk, mAtk, def, hp, sp, size, passiveAbilityGroupIdList)

    static std::shared_ptr<MEquipment> Get(int eqId);
    /// In table order.
    static Rows<MEquipment> Get(const std::vector<int>& eqId);

    EQUIPMENT_TYPE equipmentType() const { return static_cast<EQUIPMENT_TYPE>(type.value()); }
    SpritePtr GetSprite() const override;
    std::string RawPartyBuffDescText() const { return AbilityText(true); }

    std::shared_ptr<MItem> GetUpgradeItem() const;
    std::shared_ptr<MItem> GetRankupItem() const;
    std::shared_ptr<MEquipment> GetRebornTo() const;
};

}  // namespace gf
