/*
 * Alternates two phases for three rounds by swapping the traits that the base class reads. Pull
 * damages and gathers monsters, Burst follows 0.7 seconds later and throws them out, and the next
 * Pull comes 0.2 seconds after that.
 */
#include "combat/drop/trap/DropVermillionTrap.h"

#include "field/actor/Actor.h"
#include "field/movement/MovementBase.h"
#include "presentation/sound/Sound.h"

namespace gf {
namespace {

constexpr int kRounds = 3;
constexpr float kPullSeconds = 0.7f, kBurstSeconds = 0.2f;

const TrapTraits kPull{.range = 10, .AtkPower = 300, .AtkCountSpeed = 0, .ActivateSound = SE_SKILL::NONE};
// Four hits of 200% make 800% of a roll, against 300% for a pull.
const TrapTraits kBurst{.range = 5,
                        .AtkPower = 200,
                        .atkType = ATTACK_TYPE::MAGIC_WIND,
                        .AtkCount = 4,
                        .AtkCountSpeed = 0.2f,
                        .KnockbackPower = 4,
                        .infectWithStatus = {{ACTOR_STATUS::SLOW, 3}},
                        .ActivateSound = SE_SKILL::NONE,
                        .AliveTimeAfterActive = 6};

}  // namespace

DropVermillionTrap::DropVermillionTrap() : DropTrapBase(kPull) {}

void DropVermillionTrap::DoSkill(const Actors&) { Pull(1); }

void DropVermillionTrap::Pull(int round) {
    // The trap may have been released while this call was waiting.
    if (!object().IsActive()) return;
    // Must come before the search and the damage, which both read the traits.
    traits = kPull;
    Sound::Instance()->PlaySe(SE_SKILL::blackholeactivate);
    Queue([this, round, list = GetNearMonster(traits.range)] {
        TrapDamageCore(list);
        // Each monster waits in a routine of its own, so a slow one does not hold up the others.
        for (const Ref<Actor>& monster : list) StartRoutine(PullInOnceLanded(monster));
        Queue([this, round] { Burst(round); }, kPullSeconds);
    });
}

/// The last burst's throw outlasts the pause after it, and a pull that came during a slide would be lost.
Routine DropVermillionTrap::PullInOnceLanded(Ref<Actor> monster) {
    co_await WaitWhile([monster] { return monster && monster->_movementManager()->isPulling; });
    PullIn({monster});
}

void DropVermillionTrap::Burst(int round) {
    if (!object().IsActive()) return;
    traits = kBurst;
    Sound::Instance()->PlaySe(SE_SKILL::fire_aoe_l);
    Queue([this, round, list = GetNearMonster(traits.range)] {
        TrapDamageCore(list);
        // The last burst waits 0.2 + 6 = 6.2 seconds before the release.
        if (round == kRounds) return ReleaseAfter(kBurstSeconds + traits.AliveTimeAfterActive);
        Queue([this, round] { Pull(round + 1); }, kBurstSeconds);
    });
}

}  // namespace gf
