#pragma once

#include "engine/object/Object.h"
#include "field/npc/NPCData.h"

namespace gf {

class EmoManager;

/// A character that stands on the map and talks when the main character comes up to it.
class NPC : public Component {
public:
    /// The first step.
    std::shared_ptr<NPCData> npcData;
    FIELDS(npcData)

    Ref<EmoManager> emo;

protected:
    void OnStart() override { StartRoutine(Appear()); }
    /// Runs once the map has loaded.
    virtual void LocalStart();

private:
    Routine Appear();
};

}  // namespace gf
