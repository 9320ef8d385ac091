#pragma once

#include <string>

#include "engine/object/Object.h"

namespace gf {

/// Marks where an NPC stands in a map's template, and puts it there.
class NPCGenerator : public Component {
public:
    static constexpr const char* kTemplateFolder = "RuntimePrefabs/npc/";

    std::string npcName;
    FIELDS(npcName)

protected:
    void OnStart() override { StartRoutine(Generate()); }

private:
    Routine Generate();
};

}  // namespace gf
