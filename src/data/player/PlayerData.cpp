/*
 * Maps a passive slot's number to its skill and decides whether that skill works. Slots 1 to 4
 * read the species' row and open by rebirths; slots 5 to 10 read the character's bought skills.
 */
#include "data/player/PlayerData.h"

namespace gf {
namespace {

constexpr int kNeverOpens = 9999;

}  // namespace

int PlayerData::GetPassiveSkillId(int lv) const {
    switch (lv) {
        case 1: return baseMonsterData->passiveSkillId1;
        case 2: return baseMonsterData->passiveSkillId2;
        case 3: return baseMonsterData->passiveSkillId3;
        case 4: return baseMonsterData->passiveSkillId4;
        default:
            // Slot 5 is index 0 of the bought skills, and slot 10 is index 5.
            return lv >= 1 && lv <= kPassiveSlots ? tPlayerCharacter->GetExSkillIdAtSlot(lv - kSpeciesSlots - 1) : 0;
    }
}

bool PlayerData::IsSkillActive(int lv) const {
    // A bought slot works as soon as it is filled: the test on `lv` comes first, so the 9999 is
    // not compared.
    return GetPassiveSkillId(lv) != 0 && (lv > kSpeciesSlots || tPlayerCharacter->reborn >= GetRequireReborn(lv));
}

int PlayerData::GetRequireReborn(int lv) const {
    if (lv == 1) return 0;
    const std::optional<int> perSlot = AtRank(needRebornLv, baseMonsterData->rank);
    // Where the table gives 20, slots 2, 3 and 4 need 20, 40 and 60 rebirths.
    return perSlot && lv > 1 && lv <= kSpeciesSlots ? *perSlot * (lv - 1) : kNeverOpens;
}

}  // namespace gf
