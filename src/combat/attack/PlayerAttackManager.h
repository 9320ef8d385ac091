#pragma once

#include "combat/attack/AttackBase.h"

namespace gf {

class Monster;

/// The main character's normal attack, with everything that one hit can set off.
class PlayerAttackManager : public AttackBase {
public:
    /// What a hit may do besides its damage. A hit that another has set off may do none of it, so hits never chain.
    struct HitRules {
        bool ActiveDoubleAttack = false, ActiveAoe = false, ActiveMultipleAttack = false, AllowCri = false;
        /// Above 0, the number of targets that share the damage.
        int IsMultipleAttacking = 0;
        int knockbackPower = 0;
    };
    static constexpr HitRules kMainHit{true, true, true, true, 0, 0};

    void ReLoad();
    void UpdateProcess();
    /// With the auto-attack boost, finds itself a target. Tells whether it has one.
    bool AutoTargetMonster();
    void SetTargetCore(Ref<Actor> Hit) { SetTarget(Hit); }
    void CheckClearTargettingMonster();
    void GlobalDoDamage(Ref<Actor> targetObj, HitRules rules);

    /// `HP` is negative: it is taken from both HP and SP.
    void Revive(int HP);
    /// For a new level. It does not raise the dead.
    void FullRecover();

private:
    Player& player();
    /// The character's own and its party's, together.
    float Passive(PASSIVE_TYPE type);
    void CheckClickMonster();
    void CheckAttackRange();
    void DoSingleDamage();
    void Impact(float atkSpeed);

    int GetAttackCount();
    void TryPowerSkill(const DamageResult& result, Actor& target);
    void DrainHP(const DamageResult& result);
    void DrainSP(const DamageResult& result);
    void ShowStrikes(const DamageResult& strike, int count, Ref<Actor> target);

    /// Keeps the list when it is younger than `time`.
    void ReloadSubTarget(float range, float time);
    /// The listed monsters that still exist, without the main target.
    Actors Bystanders() const;
    void DoMultipleDamage();
    bool DoBlackHole();
    void DoAoeDamage();

    Actors subTargettingGameObject;
    /// The monsters picked lately, so that one out of reach does not hold the character for good.
    std::vector<Ref<Monster>> logList;
    /// The target of the last impact, for as long as the character has stood beside it.
    Ref<Actor> _lastTargetBuf;
    int missCount = 0;
    // Game times.
    float reloadSubTargetTime = 0, lastCharskill = 0, logTime = 0, NextBlackHoleAble = 0;
};

}  // namespace gf
