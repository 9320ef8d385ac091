#pragma once

#include "combat/attack/AttackBase.h"

namespace gf {

/// A pet's attack: one plain hit a swing, on whatever the main character is fighting.
class SubPlayerAttackManager : public AttackBase {
public:
    void ReLoad();
    void UpdateProcess();
    void CheckClearTargettingMonster();
    void GlobalDoDamage(Ref<Actor> targetObj, bool AllowCri);

    /// It picks the nearest monster itself instead.
    bool AutoAttack = false;

    FIELDS_WITH_BASE(AttackBase, AutoAttack)

protected:
    void OnStart() override { StartRoutine(LoadWhenFilled()); }

private:
    Routine LoadWhenFilled();
    void AutoAttackNearbyMonster();
    void CheckClickMonster();
    void DoSingleDamage();
    void Impact();
};

}  // namespace gf
