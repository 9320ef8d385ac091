/*
 * Sums the stats, attack delay and passive abilities of the worn pieces. The totals are rebuilt
 * from zero at each reload and do not follow a change of equipment until Reload is called again.
 */
#include "rules/bonus/EquipData.h"

#include "data/player/DbHelperPlayer.h"
#include "rules/bonus/Passives.h"
#include "rules/upgrade/EquipmentMenuHelper.h"

namespace gf {
namespace {

// Pairs each total with its master column, so that one loop can clear the totals and another add
// to them.
constexpr struct {
    int EquipData::* sum;
    int_ MEquipment::* value;
} kSums[] = {
    {&EquipData::Hp, &MEquipment::hp},   {&EquipData::Sp, &MEquipment::sp},     {&EquipData::STR, &MEquipment::STR},
    {&EquipData::AGI, &MEquipment::AGI}, {&EquipData::VIT, &MEquipment::VIT},   {&EquipData::DEX, &MEquipment::DEX},
    {&EquipData::INT, &MEquipment::INT}, {&EquipData::LUK, &MEquipment::LUK},   {&EquipData::DEF, &MEquipment::def},
    {&EquipData::ATK, &MEquipment::atk}, {&EquipData::MATK, &MEquipment::mAtk},
};

}  // namespace

float EquipData::GetValue(PASSIVE_TYPE type) const {
    const auto entry = abilities_.find(type);
    return entry == abilities_.end() ? 0 : entry->second;
}

void EquipData::ReloadEquipingData() {
    for (const auto& stat : kSums) this->*stat.sum = 0;
    MINUSATTACKSPEED = 0;
    abilities_.clear();

    eqList = DbHelperPlayer::Instance()->GetEquippingEquipment();
    // The loop below dereferences the master record, so pieces without one must go first.
    std::erase_if(eqList, [](const auto& piece) { return !piece->equipment; });
    for (const auto& piece : eqList) {
        const MEquipment& master = *piece->equipment;
        const MEquipment bonus = EquipmentMenuHelper::GetItemPlusStatus(*piece);
        // Upgrade bonus and master value are added in 64 bits and then limited, so a large sum
        // cannot wrap.
        for (const auto& [sum, value] : kSums)
            this->*sum = Saturate(int64_t{this->*sum} + bonus.*value + master.*value);
        MINUSATTACKSPEED += master.minusAttackSpeed;
        for (const Passives::Info& passive : Passives::OfEquipment())
            abilities_[passive.type] += master.GetValue(passive.type);
    }
}

}  // namespace gf
