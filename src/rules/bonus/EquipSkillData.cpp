/*
 * Builds one character's passive totals from its skill slots and, for the main character, from the
 * equipped cards as well. Reload fetches the cards before it sums, since the totals read eqList.
 */
#include "rules/bonus/EquipSkillData.h"

#include "data/master/MPassiveSkill.h"
#include "data/player/DbHelperPlayer.h"
#include "rules/bonus/Passives.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {

EquipSkillData::EquipSkillData(std::shared_ptr<PlayerData> p) : p_(std::move(p)) { Reload(); }

void EquipSkillData::Reload() {
    ReloadEquipingData();
    ReloadPassiveStatus();
}

void EquipSkillData::ReloadEquipingData() {
    eqList = IsMainCharacter() ? DbHelperPlayer::Instance()->GetEquippingSkill() : Rows<SkillData>();
}

void EquipSkillData::ReloadPassiveStatus() {
    // The totals are cleared first, so that repeated calls do not pile up.
    ResetPassive();
    AllPassiveData->passiveSkill->InitAbility();
    for (const auto& card : eqList) {
        // A card may lack a passive or carry one with id 0; both are skipped.
        if (card->passiveSkill && card->passiveSkill->id != 0) Add(*card);
    }
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    for (const auto& slot :
         IsMainCharacter() ? owned.GetCurrentEquipCharacterPassiveSkill() : owned.GetCharacterPassiveSkill(*p_)) {
        if (slot->passiveSkill) Add(*slot);
    }
}

bool EquipSkillData::IsMainCharacter() const { return p_->tPlayerCharacter->isCharEquip(); }

void EquipSkillData::Add(const SkillData& skill) {
    MPassiveSkill& totals = *AllPassiveData->passiveSkill;
    for (const Passives::List list : {Passives::Growing(), Passives::Racial()}) {
        for (const Passives::Info& passive : list) {
            const float value = skill.passiveSkill->GetValue(passive.type);
            // Each value is adjusted for this skill before it joins the total, so the same passive
            // on two skills adds up.
            totals.AddValue(passive.type, CardMenuHelper::GetPassivePlus(value, passive.perLevel, skill));
        }
    }
}

}  // namespace gf
