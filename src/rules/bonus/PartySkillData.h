#pragma once

#include <string>

#include "rules/bonus/PassiveTotals.h"

namespace gf {

/// The party bonus: the abilities of the species of the main character and the pets.
class PartySkillData : public PassiveTotals {
public:
    PartySkillData() { ReloadPassiveStatus(); }

    void Reload() { ReloadPassiveStatus(); }
    void ReloadPassiveStatus();
    /// Rich text, under its title.
    std::string RawDescText() const;
};

}  // namespace gf
