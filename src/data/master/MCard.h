#pragma once

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/Records.h"
#include "data/master/EvoAbleModelBase.h"

namespace gf {

/// The collectible form of a monster, which lends its owner an active and a passive skill.
struct MCard : EvoAbleModelBase {
    static constexpr std::string_view kName = "MCard";

    int_ monsterId, type, rank, activeSkillId, passiveSkillId;
    /// 0 for no limit.
    int_ maxRebirth;
    FIELDS_WITH_BASE(EvoAbleModelBase, monsterId, type, rank, activeSkillId, passiveSkillId, maxRebirth)

    static std::shared_ptr<MCard> Get(int cardId);

    /// The deck that it goes into.
    CARD_TYPE Type() const { return static_cast<CARD_TYPE>(type.value()); }
    int rankForPassiveMultiplier() const;
    SpritePtr GetSprite() const override;

    std::shared_ptr<MItem> GetUpgradeItem() const;
    std::shared_ptr<MItem> GetRebornItem() const;
    std::shared_ptr<MCard> GetRebornTo() const;
};

}  // namespace gf
