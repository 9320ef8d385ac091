#pragma once

#include <unordered_map>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/object/Object.h"

namespace gf {

/// The sums of all that the main character wore at the last Reload. It sits beside the stat block.
class EquipData : public Component {
public:
    int Hp = 0, Sp = 0, STR = 0, AGI = 0, VIT = 0, DEX = 0, INT = 0, LUK = 0, DEF = 0, ATK = 0, MATK = 0;
    /// The seconds that it adds between attacks.
    float MINUSATTACKSPEED = 0;
    Rows<EquipmentData> eqList;

    /// A race percentage or an on-hit chance; 0 for any other passive.
    float GetValue(PASSIVE_TYPE type) const;
    float firePillaOnAttack() const { return GetValue(PASSIVE_TYPE::firePillaOnAtkPercent); }
    float doubleDamageOnAttack() const { return GetValue(PASSIVE_TYPE::doubleLastDamageOnAtkPercent); }

    void Reload() { ReloadEquipingData(); }

private:
    void ReloadEquipingData();

    std::unordered_map<PASSIVE_TYPE, float> abilities_;
};

}  // namespace gf
