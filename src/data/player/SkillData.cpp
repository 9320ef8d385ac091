/*
 * Joins a card's row to its master and skills, and derives the values that depend on several of
 * them.
 */
#include "data/player/SkillData.h"

#include "data/master/DbHelperMaster.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {

// tPlayerData is declared before cardData, so the lookup can already use the row moved into it.
SkillData::SkillData(std::shared_ptr<TPlayerCard> row)
    : tPlayerData(std::move(row)), cardData(tPlayerData->CardData()) {
    if (!cardData) return;
    activeSkill = DbHelperMaster::Instance()->GetMActiveSkillById(cardData->activeSkillId);
    passiveSkill = MPassiveSkill::Get(cardData->passiveSkillId);
}

int SkillData::ActiveSkillSp() const {
    if (!activeSkill) return 0;
    // A skill without a card costs its base SP, whatever its level and overrideRank.
    if (!tPlayerData || !cardData) return activeSkill->sp;
    const int64_t growth = Saturate(int64_t{GetLevel()} * GetLevel());
    // The cost is (sp + level² × rank) × (reborn + 1). With sp 10, level 5, rank 2 and one
    // rebirth, that is (10 + 50) × 2 = 120. Saturating between the steps keeps each product within
    // 64 bits.
    return Saturate(Saturate(activeSkill->sp + growth * GetRank()) * (int64_t{GetReborn()} + 1));
}

int SkillData::GetMaxReborn() const {
    return cardData && cardData->maxRebirth != 0 ? cardData->maxRebirth.value() : kNoRebornLimit;
}

SpritePtr SkillData::GetElementIcon() const {
    return activeSkill ? SpriteStore::Instance()->GetElementIconSprite(activeSkill->atkType_()) : nullptr;
}

}  // namespace gf
