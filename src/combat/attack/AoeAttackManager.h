#pragma once

#include "combat/attack/AttackBase.h"

namespace gf {

class ParticleGroup;

/// The main character's damage aura, which hurts and pushes back the monsters around it once a second.
class AoeAttackManager : public AttackBase {
public:
    void UpdateProcess() { DoAoeDamage(); }

private:
    float damageEverySecons();
    void DoAoeDamage();
    void ShowAura(bool shown);
    void GlobalDoDamage(Ref<Actor> targetObj);
    void AddAoeDamageDisplay(Ref<Actor> targObj, const DamageResult& damage) override;

    Ref<ParticleGroup> aura;
    /// Of the last tick.
    float time = 0;
};

}  // namespace gf
