/*
 * Replaces the totals with the party's sum from the database, so the description text shows the
 * state at the last reload.
 */
#include "rules/bonus/PartySkillData.h"

#include "data/player/DbHelperPlayer.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {

void PartySkillData::ReloadPassiveStatus() {
    ResetPassive();
    AllPassiveData->passiveSkill = DbHelperPlayer::Instance()->GetPartySumPassive();
}

std::string PartySkillData::RawDescText() const {
    return CardMenuHelper::RawPartySkillText(*AllPassiveData, /*noHeader=*/false);
}

}  // namespace gf
