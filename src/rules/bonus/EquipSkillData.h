#pragma once

#include "rules/bonus/PassiveTotals.h"

namespace gf {

/// The passives of one character's own slots and, for the main character, of the cards in the decks.
class EquipSkillData : public PassiveTotals {
public:
    /// The cards in the decks; empty for any other character.
    Rows<SkillData> eqList;

    explicit EquipSkillData(std::shared_ptr<PlayerData> p);

    void Reload();
    void ReloadEquipingData();
    void ReloadPassiveStatus();

private:
    bool IsMainCharacter() const;
    void Add(const SkillData& skill);

    std::shared_ptr<PlayerData> p_;
};

}  // namespace gf
