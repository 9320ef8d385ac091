/*
 * Holds the sums in a SkillData with a new MPassiveSkill; ResetPassive must run before GetValue,
 * which dereferences both pointers unchecked.
 */
#include "rules/bonus/PassiveTotals.h"

#include "data/master/MPassiveSkill.h"
#include "data/player/SkillData.h"

namespace gf {

float PassiveTotals::GetValue(PASSIVE_TYPE type) const { return AllPassiveData->passiveSkill->GetValue(type); }

void PassiveTotals::ResetPassive() {
    AllPassiveData = std::make_shared<SkillData>();
    AllPassiveData->passiveSkill = std::make_shared<MPassiveSkill>();
}

}  // namespace gf
