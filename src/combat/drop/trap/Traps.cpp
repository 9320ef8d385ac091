/*
 * Defines the simpler traps, mostly as data. Each constructor passes a set of traits to
 * DropTrapBase, whose DoSkill and TrapDamageCore do the work. Only the healing trap and the black
 * hole change a step of it, by choosing another target or by pulling after the damage.
 */
#include "combat/drop/trap/Traps.h"

#include "core/GameMainController.h"
#include "field/actor/Player.h"

namespace gf {
namespace {

using enum ACTOR_STATUS;

// AtkPower stays 0 in this and the next three, so they deal no damage. With range 0 too, they
// affect only those who set them off.
const TrapTraits kSlow{.KnockbackPower = 1, .infectWithStatus = {{SLOW, 10}}};
const TrapTraits kStun{.KnockbackPower = 1, .infectWithStatus = {{STUN, 5}}};
const TrapTraits kStatusDown{.infectWithStatus = {{ATKDOWN, 15}, {HITDOWN, 15}, {GUARDBREAK, 15}}};
const TrapTraits kChaos{
    .DropType = DropObject::TYPE::NEARACTOR, .KnockbackPower = 4, .infectWithStatus = {{FRENZY, 8}, {GUARDBREAK, 8}}};
// Five hits of 80% make 400% of one roll. The last is shown 4 x 0.3 = 1.2 seconds after the first,
// well within the 4 seconds before the release.
const TrapTraits kBlizzard{.range = 3.5f,
                           .AtkPower = 80,
                           .atkType = ATTACK_TYPE::MAGIC_WATER,
                           .AtkCount = 5,
                           .AtkCountSpeed = 0.3f,
                           .KnockbackPower = 1,
                           .infectWithStatus = {{SLOW, 10}},
                           .HitSound = SE_SKILL::ice_hit,
                           .ActivateSound = SE_SKILL::icetrap,
                           .AliveTimeAfterActive = 4};
const TrapTraits kBurst{.range = 3,
                        .AtkPower = 160,
                        .KnockbackPower = 3,
                        .infectWithStatus = {{STUN, 3}},
                        .particleOnActive = EFFECT::burst_1,
                        .ActivateSound = SE_SKILL::normaltrap};
// A single hit: a roll of 50 becomes 800.
const TrapTraits kShockWave{.range = 4,
                            .AtkPower = 1600,
                            .atkType = ATTACK_TYPE::MAGIC_WIND,
                            .AtkCountSpeed = 0,
                            .KnockbackPower = 8,
                            .infectWithStatus = {{GUARDBREAK, 10}, {STUN, 2}},
                            .particleOnActive = EFFECT::aoe_burst,
                            .HitSound = SE_SKILL::thunder_hit,
                            .ActivateSound = SE_SKILL::thundertrap,
                            .AliveTimeAfterActive = 2};
const TrapTraits kFirePillar{.AtkPower = 70,
                             .atkType = ATTACK_TYPE::MAGIC_FIRE,
                             .AtkCount = 10,
                             .AtkCountSpeed = 0.2f,
                             .KnockbackPower = 1,
                             .infectWithStatus = {{ATKDOWN, 3}},
                             .ActivateSound = SE_SKILL::flare_aoe};
// The range must stay 0. With more, the base DoSkill would drop the list it is given and heal the
// monsters nearby.
const TrapTraits kAllHeal{.DropType = DropObject::TYPE::NEARACTOR,
                          .AtkPower = 200,
                          .atkType = ATTACK_TYPE::HEALHP,
                          .particleOnActive = EFFECT::burst_1,
                          .ActivateSound = SE_SKILL::heal};
// It has no knockback, because a monster still sliding from a push would lose the pull that
// follows.
const TrapTraits kBlackHole{
    .range = 10, .AtkPower = 300, .ActivateSound = SE_SKILL::blackholeactivate, .AliveTimeAfterActive = 2};

}  // namespace

DropSlowTrap::DropSlowTrap() : DropTrapBase(kSlow) {}
DropStunTrap::DropStunTrap() : DropTrapBase(kStun) {}
DropStatusDownTrap::DropStatusDownTrap() : DropTrapBase(kStatusDown) {}
DropChaosTrap::DropChaosTrap() : DropTrapBase(kChaos) {}
DropBlizzardTrap::DropBlizzardTrap() : DropTrapBase(kBlizzard) {}
DropBurstTrap::DropBurstTrap() : DropTrapBase(kBurst) {}
DropShockWaveTrap::DropShockWaveTrap() : DropTrapBase(kShockWave) {}
DropFirePillaTrap::DropFirePillaTrap() : DropTrapBase(kFirePillar) {}
DropAllHealTrap::DropAllHealTrap() : DropTrapBase(kAllHeal) {}
DropBlackHoleTrap::DropBlackHoleTrap() : DropTrapBase(kBlackHole) {}

void DropFirePillaTrap::DropAt(const Actor& actor) { Lay(PoolEnum::firepillatrap, actor.object().position()); }

// Whoever set it off, the main character is the one healed. If there is none at that moment, the
// empty entry is passed over and the trap is still released.
void DropAllHealTrap::DoSkill(const Actors&) { DropTrapBase::DoSkill({GameMainController::ReadyPlayer()}); }

void DropBlackHoleTrap::TrapDamageCore(const Actors& actors) {
    // Damage comes first, so PullIn passes over the monsters it killed and looks for cells only
    // for the living.
    DropTrapBase::TrapDamageCore(actors);
    PullIn(actors);
}

}  // namespace gf
