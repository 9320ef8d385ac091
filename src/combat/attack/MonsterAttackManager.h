#pragma once

#include "combat/attack/AttackBase.h"

namespace gf {

class Monster;

/// A monster's attack on the main character. It also keeps its own share of Player::GettingAtkCount.
class MonsterAttackManager : public AttackBase {
public:
    void UpdateProcess();
    /// Loses all interest in the main character.
    void ClearTarget();

    /// It keeps after its target.
    bool DoFollow = true;
    /// The main character has this monster as its target.
    bool isTargeted = false;
    /// It acts on one step in this many.
    float UpdateEveryXFrame = 3;

    FIELDS_WITH_BASE(AttackBase, UpdateEveryXFrame)

protected:
    void OnDisable() override { ClearPlayerMonCount(); }

private:
    Monster& monster();
    void CheckClearTargettingMonster();
    void CheckTargettingPlayer();
    void CheckAttackRange();
    void DoSingleDamage();
    void Impact();
    /// This monster and its target are both alive and shown.
    bool BothStand();
    void TakeReflected(const DamageResult& result);
    void Land(const DamageResult& result);
    void AddDamageDisplay(const DamageResult& damage);
    void AddReflectDamageDisplay(const DamageResult& damage) { ShowDamageDisplay(damage, myActor()); }
    void FixNotMoving();
    void SetCounted(bool counted);
    void ClearPlayerMonCount() { SetCounted(false); }
    void ClearPlayerMonCountOnDeath();

    int currentFrameCount = 0;
    bool isSetGettingAttackOnPlayer = false;
    int bugFixStep = 0;
    float bugFixTime = 0;
    /// The range is not tested again before this game time.
    float LastCheckRangeTime = 0;
    /// The time of the acting steps since the last look at attacking.
    float performanceAttack = 0;
};

}  // namespace gf
