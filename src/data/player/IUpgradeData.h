#pragma once

#include <limits>

#include "data/Records.h"
#include "engine/assets/Sprite.h"

namespace gf {

/// Whatever can be levelled up and ranked up: an owned card or piece of equipment.
struct IUpgradeData {
    static constexpr int kNoRebornLimit = std::numeric_limits<int>::max();

    virtual ~IUpgradeData() = default;

    virtual int GetReborn() const = 0;
    virtual int GetMaxReborn() const = 0;
    virtual int GetTPlayerDataID() const = 0;
    virtual int GetRank() const = 0;
    virtual bool GetIsEquip() const = 0;
    /// The id of its master row.
    virtual int GetItemID() const = 0;
    /// The material of a rank-up.
    virtual std::shared_ptr<MItem> GetRebornItem() const = 0;
    virtual SpritePtr GetTargetItemSprite() const = 0;
    SpritePtr GetFrameIcon() const;
    virtual SpritePtr GetElementIcon() const { return {}; }
    virtual int GetLevel() const = 0;
    /// A card's deck, or the slot of a piece of equipment.
    virtual int GetTargetType() const = 0;
};

}  // namespace gf
