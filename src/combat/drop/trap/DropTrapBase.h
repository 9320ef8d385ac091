#pragma once

#include "combat/drop/DropObject.h"
#include "core/Effect.h"

namespace gf {

/// What tells one trap from another.
struct TrapTraits {
    struct Infection {
        ACTOR_STATUS status;
        float seconds;
    };

    DropObject::TYPE DropType = DropObject::TYPE::NEARENEMY;
    /// It hits the monsters within this distance; with 0, those who set it off.
    float range = 0;
    /// Percent of one damage roll, or for a heal of the main character's MATK. 0 deals nothing.
    float AtkPower = 0;
    ATTACK_TYPE atkType = ATTACK_TYPE::NORMAL;
    /// All the hits are dealt at once, and then shown `AtkCountSpeed` seconds apart.
    int AtkCount = 1;
    float AtkCountSpeed = 0.1f;
    int KnockbackPower = 0;
    std::vector<Infection> infectWithStatus;
    EFFECT particleOnActive = EFFECT::NONE;
    SE_SKILL HitSound = SE_SKILL::noele_hit;
    SE_SKILL ActivateSound = SE_SKILL::poisonactivate;
    /// Seconds from the hits to the release.
    float AliveTimeAfterActive = 3;
};

/// A drop that strikes those around it in the main character's name.
class DropTrapBase : public DropObject {
protected:
    explicit DropTrapBase(TrapTraits kind) : traits(std::move(kind)) {}

    TYPE DropType() const override { return traits.DropType; }
    float AvalibleTime() const override { return 0.4f; }
    float DestroyTime() const override { return 40; }
    SE_SKILL ActivateSound() const override { return traits.ActivateSound; }
    void DoSkill(const Actors& actors) override;

    virtual void TrapDamageCore(const Actors& actors);
    /// Pulls each of them to a free cell beside the trap, where there is one.
    void PullIn(const Actors& monsters);

    TrapTraits traits;

private:
    void Hurt(Ref<Actor> actor);
    void Heal(Ref<Actor> actor);
};

}  // namespace gf
