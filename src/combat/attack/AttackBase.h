#pragma once

#include "engine/object/Component.h"

namespace gf {

class Actor;
class CharacterParameter;

/// What all attack components share: the target, the state of the attack cycle and the owner's proc chances.
class AttackBase : public Component {
public:
    Ref<Actor> targettingGameObject;
    Ref<CharacterParameter> TargetCharacterParameter;
    /// A target has been chosen.
    bool targetingMoster = false;
    /// At the last range test.
    bool inAttackRange = false;
    /// Asks for the target to be dropped at the next step.
    bool NeedClearTargettingMonster = false;
    /// Seconds between attacks.
    float attackSpeed = 1;

    float rushstrikePercent = 0, doubleDamagePercent = 0;
    /// What a double-damage hit doubles.
    float lastAttackDamage = 0;

    FIELDS(attackSpeed)
};

}  // namespace gf
