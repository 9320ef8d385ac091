/*
 * Carries out a sprung trap as its traits describe. DoSkill picks the targets and queues
 * TrapDamageCore, which damages or heals each one, then adds statuses and knockback. Subclasses
 * change the traits or override these two steps.
 */
#include "combat/drop/trap/DropTrapBase.h"

#include "combat/DamageResult.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "field/movement/MovementBase.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "rules/GameParameterHelper.h"

namespace gf {

void DropTrapBase::DoSkill(const Actors& actors) {
    // The targets are chosen now, not when the queued work runs, so they may have died or gone by
    // then and are checked again.
    Queue([this, targets = traits.range > 0 ? GetNearMonster(traits.range) : actors] {
        TrapDamageCore(targets);
        ReleaseAfter(traits.AliveTimeAfterActive);
    });
}

void DropTrapBase::TrapDamageCore(const Actors& actors) {
    ParticleHelper::Instance()->StartParticle(traits.particleOnActive, object().position());
    for (const Ref<Actor>& actor : actors) {
        if (!actor || !actor->isAvalibleWithAllowDead()) continue;
        // There is no main character for a moment while it is being swapped.
        if (traits.AtkPower > 0 && GameMainController::ReadyPlayer()) {
            traits.atkType == ATTACK_TYPE::HEALHP ? Heal(actor) : Hurt(actor);
        }
        // Asked again because the damage above may have killed it, and the dead get no status or
        // push.
        if (!actor->isAvalible()) continue;
        // Statuses first: a short push stuns for an instant, and a running stun would shut out the trap's own.
        for (const auto& [status, seconds] : traits.infectWithStatus) actor->AddStatus(status, seconds);
        if (traits.KnockbackPower > 0) actor->_movementManager()->KnockBack(traits.KnockbackPower, object().position());
    }
}

void DropTrapBase::Hurt(Ref<Actor> actor) {
    // Needs a ready main character, which TrapDamageCore has checked.
    Player& player = *GameMainController::ReadyPlayer();
    DamageResult hit = GameParameterHelper::CalDamage(player, *actor, traits.atkType, player.bonuses(), {}, false);
    hit.SetPower(hit.power() * traits.AtkPower / 100);
    if (hit.power() == 0) return;
    // One roll serves all hits. With a roll of 500, AtkPower 80 and AtkCount 5, each hit is 400
    // and 2000 HP go at once. A dead target loses no more but still shows the hits.
    if (actor->isAvalible()) GameParameterHelper::Instance()->MinusHp(actor, hit.power() * traits.AtkCount);
    // Copies the type and sound, since a trap may swap its traits before the last hit is shown.
    const auto show = [hit, actor, type = traits.atkType, sound = traits.HitSound] {
        if (!actor || !actor->isAvalibleWithAllowDead()) return;
        GameParameterHelper::ShowDamageDisplay(hit, actor, type, false);
        if (actor->isAvalible()) GameParameterHelper::ShowTotalDamageDisplay(hit, actor);
        Sound::Instance()->PlaySe(sound);
    };
    for (int j = 0; j < traits.AtkCount; ++j)
        TaskRunner::Instance()->AsyncTask(show, Clock::Now() + traits.AtkCountSpeed * j, "X3");
}

void DropTrapBase::Heal(Ref<Actor> actor) {
    if (!actor->isAvalible()) return;
    const float amount = traits.AtkPower / 100 * GameMainController::ReadyPlayer()->MATK();
    // A negative loss restores HP. With AtkPower 200 and a MATK of 50, each count heals 100.
    GameParameterHelper::Instance()->MinusHp(actor, -amount * traits.AtkCount);
    const DamageResult healed(CAL_DAMAGE_RESULT_TYPE::RECOVERHP, amount);
    GameParameterHelper::ShowDamageDisplay(healed, actor, ATTACK_TYPE::HEALHP, false);
}

void DropTrapBase::PullIn(const Actors& monsters) {
    const int x = ToInt(object().position().x), y = ToInt(object().position().y);
    for (const Ref<Actor>& monster : monsters) {
        if (!monster || !monster->isAvalible()) continue;
        // Looked up anew for each monster, and one without a free cell stays where it is.
        const auto cell = MapData::Instance()->GetEmptyBlock(CellRange{x - 1, x + 2}, CellRange{y - 1, y + 2});
        if (cell) monster->_movementManager()->PullToPosition(cell->x, cell->y, true);
    }
}

}  // namespace gf
