#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SplitValue.h"
#include "data/db/SaveAbleEntities.h"

namespace gf {

/// An owned character. There is at most one of each species.
struct TPlayerCharacter : SaveAbleEntities<TPlayerCharacter> {
    static constexpr std::string_view kName = "TPlayerCharacter";
    static constexpr int maxExSlot = 6;
    // The values of `isEquip`.
    static constexpr int kResting = 0, kMain = 1, kPet = 2;

    int id = 0;
    int_ baseMonsterId;
    /// Within the current level.
    int_ exp;
    int_ level;
    /// Not the current HP and SP, which the play save holds.
    int_ hp, sp;
    int_ def, Str, Dex, Agi, Vit, Int, Luk, statusPoint;
    /// How often the species was obtained again.
    int_ reborn;
    int_ isEquip;
    /// The bought extra skills, as JSON.
    std::string additionalValue1;
    FIELDS(id, baseMonsterId, exp, level, hp, sp, def, Str, Dex, Agi, Vit, Int, Luk, statusPoint, reborn, isEquip,
           additionalValue1)

    bool isCharEquip() const { return isEquip == kMain; }
    bool isPetEquip() const { return isEquip == kPet; }
    bool isEquipCharOrPet() const { return isEquip != kResting; }
    bool isNotEquip() const { return isEquip == kResting; }

    static bool IsExSlot(int slot) { return slot >= 0 && slot < maxExSlot; }
    /// 0 for an empty slot.
    int GetExSkillIdAtSlot(int index) const;
    bool HasBroughtSkill(int passiveId) const;
    // These leave saving the row to the caller.
    void AddSkill(int passiveId, int slot);
    void RemoveSkill(int slot) { AddSkill(0, slot); }

private:
    struct BroughtSkillSerialize {
        std::vector<int> passiveSkillIdList;
        FIELDS(passiveSkillIdList)
    };

    BroughtSkillSerialize& BroughtSkills() const;

    mutable std::optional<BroughtSkillSerialize> broughtSkills_;
};

}  // namespace gf
