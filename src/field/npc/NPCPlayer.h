#pragma once

#include "field/npc/NPC.h"

namespace gf {

struct PlayerOnlineData;

/// Another player's character, standing in a town and willing to come along.
class NPCPlayer : public NPC {
public:
    /// Set before the object is activated.
    std::shared_ptr<PlayerOnlineData> friendOnlineData;

protected:
    void LocalStart() override;
};

}  // namespace gf
