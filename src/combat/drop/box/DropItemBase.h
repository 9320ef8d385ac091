#pragma once

#include "combat/drop/DropObject.h"
#include "data/master/ItemParameterMsg.h"

namespace gf {

/// A box that spills its rewards when the main character comes near.
class DropItemBase : public DropObject {
public:
    /// Rolls what it holds.
    virtual ItemParameterMsg RewardItem() const;

protected:
    TYPE DropType() const override { return TYPE::NEARPLAYER; }
    float AvalibleTime() const override { return 0.7f; }
    float DestroyTime() const override { return 30; }
    void DoSkill(const Actors& actors) override;
};

struct DropItemGiftBox : DropItemBase {
    ItemParameterMsg RewardItem() const override;
};

struct DropItemGemBox : DropItemBase {
    ItemParameterMsg RewardItem() const override;
};

struct DropItemGoldBox : DropItemBase {
    ItemParameterMsg RewardItem() const override;
};

}  // namespace gf
