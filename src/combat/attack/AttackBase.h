#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class Actor;
class CharacterParameter;
class DamageResult;
class Player;

/// What all attack components share: the target, the state of the attack cycle and the owner's proc chances.
/// Their owner steps them.
class AttackBase : public Component {
public:
    /// Reads the proc chances from the owner's species and, for the main character, its equipment.
    void BaseReLoad();
    float GetAttackSpeedWithStatus(float currentAtkSpeed);
    /// Rolls the procs of one landed hit.
    void CallDebuffStatus(const DamageResult& damageResult, Ref<Actor> target);
    /// What a target's stat takes off a proc's chance, drawn anew each time.
    static int CalStatusDefense(int statVal, float maxMinus, float maxMinusStatus);
    /// The combo, sound and numbers of one hit, over `parent`.
    void ShowDamageDisplay(const DamageResult& damage, Ref<Actor> parent, ATTACK_TYPE eType = ATTACK_TYPE::NORMAL,
                           std::optional<SE_SKILL> overrideSE = {});

    Ref<Actor> myActor();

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
    /// Of the last hit that took the double-damage proc.
    float lastAttackDamage = 0;

    // Proc chances, in percent.
    float shadowPercent = 0, healhpPercent = 0, healspPercent = 0;
    float slowPercent = 0, stunPercent = 0, frenzyPercent = 0, rushstrikePercent = 0;
    float atkdownPercent = 0, hitdownPercent = 0, guardbreakPercent = 0;
    float doubleDamagePercent = 0, firePillaOnAtlPercent = 0;

    FIELDS(attackSpeed)

protected:
    using Actors = std::vector<Ref<Actor>>;

    CharacterParameter& charParameter();
    /// The main character, whoever owns this component.
    static Ref<Player> mainP();
    /// The living, shown monsters within that range of this component, in the spawner's order.
    Actors MonstersWithin(float range);

    /// Takes a monster as the target. Only the main character's choice is marked.
    void SetTarget(Ref<Actor> monster);
    void DropTarget();
    /// Nobody is in range without a chosen target.
    void FixBugSkill();
    /// The living monster under the held pointer, if any.
    static Ref<Actor> TappedMonster();

    bool IsSwinging();
    /// With the target in range: false while the owner hops, which this ends, or is stunned, or has hit too lately.
    bool IsSwingDue();
    /// `hit` runs at the impact, unless the target is gone by then.
    void Swing(std::function<void()> hit);
    /// From an owner that fights at a distance.
    void ShowLaserTo(Ref<Actor> target, ELEMENT_TYPE element);

    /// Shows a hit over an actor that is still there, dead or not.
    virtual void AddAoeDamageDisplay(Ref<Actor> targObj, const DamageResult& damage);
    Routine IEnumeratorAddDamageDisplay(Ref<Actor> targObj, DamageResult Damageres, float waittime);

    /// The game time of the last hit, or of the last step spent stunned.
    float lastAttackTime = 0;

private:
    void MarkTarget(bool marked);
    void RollPartyProcs();
    void MakeShadowClone();

    Ref<Actor> ac_;
};

}  // namespace gf
