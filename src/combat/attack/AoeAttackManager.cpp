/*
 * Deals the aura's damage in ticks. UpdateProcess may run as often as it likes, since DoAoeDamage
 * returns until a second has passed. A tick reads the owner's bonus, shows or hides the aura and
 * queues one task for each monster in reach. Each task then takes the HP, shows the number and
 * pushes the monster away.
 */
#include "combat/attack/AoeAttackManager.h"

#include "combat/DamageResult.h"
#include "core/loop/TaskRunner.h"
#include "core/pool/PoolBase.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/movement/MovementBase.h"
#include "presentation/effect/ParticleHelper.h"
#include "rules/GameParameterHelper.h"

namespace gf {
namespace {

constexpr float kTickSeconds = 1, kReach = 4.5f;

}  // namespace

float AoeAttackManager::damageEverySecons() {
    return myActor().As<Player>()->bonuses().Passive(PASSIVE_TYPE::damageEverySecons);
}

void AoeAttackManager::DoAoeDamage() {
    if (Clock::Now() - time < kTickSeconds) return;
    // Set even when there is no aura bonus, so a change of bonus or of the effects setting is
    // noticed within about a second.
    time = Clock::Now();
    const bool hasAura = damageEverySecons() > 0;
    ShowAura(hasAura && PlayingDataSaveManager::Instance()->pData.EffOn);
    if (!hasAura) return;
    for (const Ref<Actor>& monster : MonstersWithin(kReach))
        TaskRunner::Instance()->AsyncTask(WhileAlive([this, monster] { GlobalDoDamage(monster); }));
}

void AoeAttackManager::ShowAura(bool shown) {
    if (shown && !aura) aura = ParticleHelper::Instance()->StartParticle(EFFECT::aoe_aura, myActor()->object());
    // The field is emptied in the same step as the release, so a later tick can start a fresh
    // aura.
    if (!shown && aura) std::exchange(aura, nullptr)->object().Get<PoolBase>()->Release();
}

void AoeAttackManager::GlobalDoDamage(Ref<Actor> targetObj) {
    // The task runs later than the search that found the monster, which may have died or vanished
    // in between.
    if (!targetObj || !targetObj->isAvalible()) return;
    const int amount = ToInt(damageEverySecons());
    GameParameterHelper::Instance()->MinusHp(targetObj, amount, false);
    AddAoeDamageDisplay(targetObj, {CAL_DAMAGE_RESULT_TYPE::NORMAL, amount, 0});
    targetObj->_movementManager()->KnockBack(1, myActor()->object().position());
}

void AoeAttackManager::AddAoeDamageDisplay(Ref<Actor> targObj, const DamageResult& damage) {
    ShowDamageDisplay(damage, targObj, ATTACK_TYPE::NORMAL, SE_SKILL::noele_hit);
    // The base class adds to the total only for the player's and party's attack components or a
    // reflected hit, so the aura does it here.
    GameParameterHelper::ShowTotalDamageDisplay(damage, targObj);
}

}  // namespace gf
