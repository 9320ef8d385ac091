#pragma once

#include <map>

#include "core/GlobalEnum.h"
#include "core/Singleton.h"

namespace gf {

class EquipSkillData;
class PartySkillData;

/// Leaves boxes and traps behind the main character as it walks, by the chances that its passives give.
class DropSkillOnWalkManager : public Singleton<DropSkillOnWalkManager> {
public:
    /// For each step that it starts. Lays one at most.
    void Process(const EquipSkillData& eqSkillData, const PartySkillData& partySkillData);

private:
    bool needActive(PASSIVE_TYPE kind, float sumPercent);

    // The game times before which a kind may not fire again, and before which nothing is rolled.
    std::map<PASSIVE_TYPE, float> lastActive;
    float lastCal = 0;
};

}  // namespace gf
