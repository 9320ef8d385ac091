#pragma once

#include <vector>

#include "core/PowerSkillPattern.h"
#include "engine/object/Object.h"
#include "field/map/GroundPosition.h"

namespace gf {

class Actor;
class DamageResult;

/// The power skill of the main character's species: a burst that a normal hit may set off, and that spreads outward
/// over a pattern of cells.
class CharSkillManager : public Component {
public:
    /// Rolls whether this hit sets it off.
    bool NeedActiveSkill(const DamageResult& damage) const;
    void StartPowerSkill(const DamageResult& damage);

    /// The cells that a species of that rank covers, as offsets from the character.
    static std::vector<Cell> GetEffectArea(PowerSkillPattern pattern, int rank);

    bool IsOnSkill() const { return static_cast<bool>(burst_); }

private:
    Routine DoStartPowerSkill(DamageResult damage);
    static void Hit(Ref<Actor> monster, const DamageResult& result, Vec3 centre);

    RoutineHandle burst_;
};

}  // namespace gf
