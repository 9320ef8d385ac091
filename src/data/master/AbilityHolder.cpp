/*
 * Adds up the passive abilities of a row's ability groups and turns the sums into text.
 * InitAbility has to run first; until then the values are 0 and the text is empty.
 */
#include "data/master/AbilityHolder.h"

#include "core/Define.h"
#include "data/master/IdList.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/SkillData.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {

void AbilityHolder::InitAbility() {
    if (passiveAbilityGroupIdList.empty()) return;
    skData = std::make_shared<SkillData>();
    skData->passiveSkill = std::make_shared<MPassiveSkill>();
    // Each group is worked out in a temporary skill and then added to the total, so a group listed
    // twice counts twice.
    for (const int groupId : ParseIdList(passiveAbilityGroupIdList)) {
        MPassiveSkill group;
        group.passiveGroupId = groupId;
        group.InitAbility();
        for (const PASSIVE_TYPE type : EnumValues<PASSIVE_TYPE>()) {
            skData->passiveSkill->AddValue(type, group.GetValue(type));
        }
    }
}

float AbilityHolder::GetValue(PASSIVE_TYPE p) const { return skData ? skData->passiveSkill->GetValue(p) : 0; }

std::string AbilityHolder::AbilityText(bool noHeader) const {
    // The text is built again only after a change of language.
    if (skData && lastlang != Define::CURRENT_LANG) {
        lastlang = Define::CURRENT_LANG;
        const std::string unique = CardMenuHelper::RawUniqueSkillText(*skData, noHeader);
        const std::string party = CardMenuHelper::RawPartySkillText(*skData, noHeader);
        RawPartyBuffDescText_ = unique + (unique.empty() ? "" : "\n") + party;
    }
    return RawPartyBuffDescText_;
}

}  // namespace gf
