#pragma once

#include "data/master/MActiveSkill.h"
#include "data/master/MCard.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/IUpgradeData.h"
#include "data/player/TPlayerCard.h"

namespace gf {

/// An owned card with its master row and skills. A passive skill alone has no `cardData`, and a blank card row that
/// carries its level.
struct SkillData : IUpgradeData {
    std::shared_ptr<MActiveSkill> activeSkill;
    std::shared_ptr<MPassiveSkill> passiveSkill;
    std::shared_ptr<TPlayerCard> tPlayerData;
    /// The rank that formulas use when there is no `cardData`.
    int overrideRank = 0;
    std::shared_ptr<MCard> cardData;

    SkillData() = default;
    /// Looks up the row's master card and its skills.
    explicit SkillData(std::shared_ptr<TPlayerCard> row);

    bool IsActiveSkill() const { return activeSkill != nullptr; }
    /// What one use costs.
    int ActiveSkillSp() const;

    int GetReborn() const override { return tPlayerData->reborn; }
    int GetMaxReborn() const override;
    int GetTPlayerDataID() const override { return tPlayerData->id; }
    int GetRank() const override { return cardData ? cardData->rank.value() : overrideRank; }
    bool GetIsEquip() const override { return tPlayerData->isEquip; }
    int GetItemID() const override { return cardData ? cardData->id : 0; }
    std::shared_ptr<MItem> GetRebornItem() const override { return cardData ? cardData->GetRebornItem() : nullptr; }
    SpritePtr GetTargetItemSprite() const override { return cardData ? cardData->GetSprite() : SpritePtr(); }
    SpritePtr GetElementIcon() const override;
    int GetLevel() const override { return tPlayerData->level; }
    int GetTargetType() const override { return cardData ? cardData->type.value() : 0; }
};

}  // namespace gf
