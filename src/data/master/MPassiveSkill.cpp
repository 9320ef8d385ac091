/*
 * Sums the effects of a passive skill by type and answers queries from those sums. InitAbility
 * fills them from the ability group that the row names; until it runs, and for a type that was
 * never added, GetValue gives 0.
 */
#include "data/master/MPassiveSkill.h"

#include <algorithm>

#include "data/master/DbHelperMaster.h"
#include "data/master/Localized.h"
#include "data/master/MPassiveAbility.h"
#include "data/player/SkillData.h"

namespace gf {

std::shared_ptr<MPassiveSkill> MPassiveSkill::Get(int id) {
    return DbHelperMaster::Instance()->GetMPassiveSkillById(id);
}

std::shared_ptr<SkillData> MPassiveSkill::GetSkillDataFromPassiveId(int passiveId) {
    auto view = std::make_shared<SkillData>();
    view->tPlayerData = std::make_shared<TPlayerCard>();
    view->passiveSkill = Get(passiveId);
    return view;
}

std::string MPassiveSkill::detail() const { return Localized(detailJpn, detailEng); }

void MPassiveSkill::InitAbility() {
    // Starting from nothing lets this run again without counting the group twice.
    valDic.clear();
    for (const auto& ability : DbHelperMaster::Instance()->GetMPassiveAbilityByGroupId(passiveGroupId)) {
        // Rows of one type add up, so 5 and 3 give 8. A number outside the enum is skipped.
        if (IsEnumMember(ability->PassiveType())) AddValue(ability->PassiveType(), ability->passiveValue);
    }
}

float MPassiveSkill::GetValue(PASSIVE_TYPE p) const {
    const auto entry = valDic.find(p);
    return entry == valDic.end() ? 0 : entry->second;
}

bool MPassiveSkill::HasUniqueAbility() const {
    using enum PASSIVE_TYPE;
    constexpr PASSIVE_TYPE kUnique[] = {shadow, healhp, healsp, slow, stun, frenzy, atkdown, hitdown, guardbreak};
    return std::ranges::any_of(kUnique, [this](PASSIVE_TYPE type) { return GetValue(type) > 0; });
}

}  // namespace gf
