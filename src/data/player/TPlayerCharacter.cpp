/*
 * Keeps the bought skills in two forms: the JSON in additionalValue1, which is saved, and a list
 * parsed from it on first use. Reads go to the list, and AddSkill changes the list before
 * rewriting the JSON. Text assigned to additionalValue1 after the first read does not reach the
 * list.
 */
#include "data/player/TPlayerCharacter.h"

#include <algorithm>

#include "engine/base/Json.h"

namespace gf {

TPlayerCharacter::BroughtSkillSerialize& TPlayerCharacter::BroughtSkills() const {
    if (!broughtSkills_) {
        broughtSkills_ = FromJson<BroughtSkillSerialize>(additionalValue1).value_or(BroughtSkillSerialize());
        std::vector<int>& ids = broughtSkills_->passiveSkillIdList;
        // Pads short or unreadable lists with 0, so that AddSkill can index every slot that
        // IsExSlot allows.
        if (ids.size() < maxExSlot) ids.resize(maxExSlot);
    }
    return *broughtSkills_;
}

int TPlayerCharacter::GetExSkillIdAtSlot(int index) const {
    const std::vector<int>& ids = BroughtSkills().passiveSkillIdList;
    return index >= 0 && index < std::ssize(ids) ? ids[index] : 0;
}

bool TPlayerCharacter::HasBroughtSkill(int passiveId) const {
    // Empty slots hold 0, so asking for 0 tells whether one is free.
    return std::ranges::count(BroughtSkills().passiveSkillIdList, passiveId) > 0;
}

void TPlayerCharacter::AddSkill(int passiveId, int slot) {
    if (!IsExSlot(slot)) return;
    BroughtSkills().passiveSkillIdList[slot] = passiveId;
    additionalValue1 = ToJson(BroughtSkills());
}

}  // namespace gf
