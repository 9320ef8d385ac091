#pragma once

#include "combat/attack/AttackBase.h"

namespace gf {

/// The main character's card skills.
class SkillManager : public AttackBase {
public:
    /// A skill has started charging and has not ended yet.
    bool IsSkillActiving = false;
    /// False while a cast holds the character still.
    bool AllowMoveAndNormalAttack = true;
};

}  // namespace gf
