#pragma once

#include <string>

#include "data/master/ModelBase.h"
#include "engine/assets/Sprite.h"

namespace gf {

/// A master row that can evolve into others of its table.
struct EvoAbleModelBase : ModelBase {
    /// A comma list of ids; empty or "0" when there is none.
    std::string rebornToId;
    FIELDS_WITH_BASE(ModelBase, rebornToId)

    bool IsMyRebornTarget(int checkId) const;
    /// One of the targets, drawn anew at each call; 0 when there is none.
    int GetEvoToId() const;
    /// None for a monster, whose pictures load over frames.
    virtual SpritePtr GetSprite() const { return {}; }

private:
    bool HasRebornTarget() const { return !rebornToId.empty() && rebornToId != "0"; }
};

}  // namespace gf
