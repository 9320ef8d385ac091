/*
 * Carries one active skill from the shortcut to its last hit. SetReadySkill picks the card, and
 * UpdateProcess then moves skillStep through aiming, stopping and charging, one step per update. A
 * callback from the charge display switches to firing, after which coroutines deal the damage.
 * These outlive the update that started them, so they hold their own Card, and delayed work that
 * touches the cast's state first compares castNumber_ with the number it started under.
 * ResetReadySkill raises that number, which makes older callbacks harmless to a newer cast.
 */
#include "combat/skill/SkillManager.h"

#include <algorithm>

#include "combat/DamageResult.h"
#include "combat/ObjectHelper.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterVisionManager.h"
#include "core/loop/TaskRunner.h"
#include "data/player/SkillData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/movement/MovementController.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"
#include "presentation/overhead/ObjectInfo.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/boost/Products.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {
namespace {

/// How far beyond its range a skill reaches for further targets.
constexpr float kSubTargetMargin = 1.5f, kSubTargetRefreshSeconds = 1;
constexpr float kSecondsBetweenNumbers = 0.2f;
constexpr float kRecastSeconds = 2, kBoostedRecastSeconds = 0.5f;
constexpr float kDefaultVolleySeconds = 0.1f, kVolleyRefreshSeconds = 0.5f;

struct ChargeEffect {
    ATTACK_TYPE type;
    EFFECT aroundSelf, onTarget;
};

// An attack type without an entry, such as HEALHP, charges with the sound but no particle.
constexpr ChargeEffect kChargeEffects[] = {
    {ATTACK_TYPE::NORMAL, EFFECT::AOENormal, EFFECT::skillNormal},
    {ATTACK_TYPE::MAGIC_FIRE, EFFECT::AOEFire, EFFECT::skillFire},
    {ATTACK_TYPE::MAGIC_WATER, EFFECT::AOEWater, EFFECT::skillWater},
    {ATTACK_TYPE::MAGIC_WIND, EFFECT::AOEWind, EFFECT::skillWind},
};

GameParameterHelper& Rules() { return *GameParameterHelper::Instance(); }

}  // namespace

Player& SkillManager::player() { return *myActor().As<Player>(); }

// Finds the shortcut at that position, then the equipped card it points to. The result is null
// when the position is empty, the card is no longer equipped or it has no active skill.
SkillManager::Card SkillManager::GetSkillData(int position, int slot) {
    const auto bar = PlayingDataSaveManager::Instance()->pUiData.GetTPlayerShortcut(slot);
    const auto entry = std::ranges::find(bar, position, &TPlayerShortcutLocal::position);
    if (entry == bar.end()) return nullptr;
    for (const Card& card : player().eqSkillData->eqList) {
        if (!card->activeSkill || card->tPlayerData->id != entry->targetId) continue;
        MActiveSkill& skill = *card->activeSkill;
        // Assigned rather than added, so repeated lookups do not pile up. A factor of 0.2 on a
        // cooldown of 5 gives 1.
        skill.extraCoolDownTime =
            Rules().GetSpellChargeTime(&charParameter(), player().bonuses()) * skill.skillCoolDownTime;
        return card;
    }
    return nullptr;
}

// Returns the skill's name on success, an empty string when there is no usable card, or
// kNotEnoughSp. The earlier cast is dropped first, and readySkill is filled only after both checks
// pass.
std::string SkillManager::SetReadySkill(int position, int slot) {
    ResetReadySkill();
    nowSkill = GetSkillData(position, slot);
    if (!nowSkill) return "";
    if (!Rules().CheckSp(player(), nowSkill->ActiveSkillSp())) return std::string(kNotEnoughSp);
    readySkill = {position, slot};
    return nowSkill->activeSkill->name();
}

void SkillManager::ResetReadySkill() {
    // A charge begun as cast 4 finds 5 here when its callback comes, and does nothing.
    ++castNumber_;
    readySkill.reset();
    skillStep = Step::Aiming;
    IsSkillActiving = IsCharging = false;
    AllowMoveAndNormalAttack = true;
}

void SkillManager::SkillEnd() {
    ResetReadySkill();
    ClearTargettting();
    // Coroutines still at work are not affected, since they were handed their own copy of the
    // card.
    nowSkill = nullptr;
}

void SkillManager::StopSkill() {
    // Once it is back in the pool, the effect may be someone else's.
    if (IsCharging && CurrentChargingParticle) CurrentChargingParticle->autoDestroy()->ForceEnd();
    player().objInfo()->HideReadySkill();
    SkillEnd();
}

bool SkillManager::IsNormalAttacking() { return player()._attackManager->targetingMoster; }

float SkillManager::AtkRange() {
    return targetingMoster && nowSkill ? nowSkill->activeSkill->range : charParameter().attackRange;
}

void SkillManager::UpdateProcess() {
    if (NeedClearTargettingMonster) ClearTargettting();
    if (!IsPreparingSkill()) return;
    CheckClickMonster();
    DoSkill();
}

void SkillManager::CheckClickMonster() {
    if (const Ref<Actor> monster = TappedMonster()) SetTarget(monster);
}

// Takes over the opponent of the normal attack, so a skill used in a fight needs no new tap.
// Without such an opponent, the target already chosen stays.
void SkillManager::SwitchToPlayerAttackManager() {
    const Ref<Actor> fought = player()._attackManager->targettingGameObject;
    if (!fought) return;
    targettingGameObject = fought;
    TargetCharacterParameter = fought->charparam();
}

void SkillManager::DoSkill() {
    switch (skillStep) {
        case Step::Aiming:
            SwitchToPlayerAttackManager();
            // A skill centred on the player needs no target and skips the aiming test.
            if (nowSkill->activeSkill->selfTarget || IsAimed()) skillStep = Step::Stopping;
            break;
        case Step::Stopping:
            player().movementController()->EndWalk();
            targetingMoster = false;
            skillStep = Step::StartingCharge;
            break;
        case Step::StartingCharge: StartCharge(); break;
        case Step::Charging:
            // StopSkill sets nowSkill to null, so nothing after it in this case may read the
            // skill.
            if (charParameter().IsDead()) StopSkill();
            if (const auto own = OtherPlayerDataController::Own()) own->BattleMode();
            break;
        case Step::Firing: Fire(); break;
        case Step::Fired: break;
    }
}

bool SkillManager::IsAimed() {
    if (!targettingGameObject) return false;
    // Set before the range test, so that AtkRange already answers with the skill's range while the
    // target is still too far away.
    targetingMoster = true;
    if (TargetCharacterParameter->IsDead()) return false;
    inAttackRange = ObjectHelper::CheckInRange(targettingGameObject->object(), object(), nowSkill->activeSkill->range);
    // Fire sets lastAttackTime, so a new shot has to come later than the last one.
    return inAttackRange && Clock::Now() > lastAttackTime;
}

void SkillManager::StartCharge() {
    const MActiveSkill& skill = *nowSkill->activeSkill;
    IsSkillActiving = IsCharging = true;
    AllowMoveAndNormalAttack = false;
    skillStep = Step::Charging;
    CurrentChargingParticle = nullptr;
    // DoSkill never leaves Charging for Firing by itself; this callback does it. The cast number
    // is copied when the charge starts, so a charge that was cancelled cannot fire the next skill.
    player().objInfo()->ShowSkill(skill.CalSkillCoolDownTime(), skill.name(), WhileAlive([this, cast = castNumber_] {
                                      if (cast == castNumber_) skillStep = Step::Firing;
                                  }));
    if (skill.selfTarget) return ShowChargeSkill(player().spriteRoot);
    GatherTargets();
    for (const Ref<Actor>& target : bufferSubTargettingGameObject) ShowChargeSkill(target->object());
}

// Fills the buffer with up to targetNum - 1 other monsters and then the chosen target. With a
// targetNum of 3 and five monsters near, that is two others plus the target. The target comes
// last, so CurrentChargingParticle, overwritten for each target shown, ends up as the one over it.
void SkillManager::GatherTargets() {
    Actors& targets = bufferSubTargettingGameObject;
    targets.clear();
    if (const int others = nowSkill->activeSkill->targetNum - 1; others > 0) {
        ReloadSubTarget();
        for (const Ref<Actor>& monster : subTargettingGameObject) {
            if (monster && monster != targettingGameObject && std::ssize(targets) < others) targets.push_back(monster);
        }
    }
    if (targettingGameObject) targets.push_back(targettingGameObject);
}

void SkillManager::ReloadSubTarget() {
    // The list is reused for a second, so it may hold monsters that have since gone. GatherTargets
    // therefore checks each entry for null.
    if (Clock::Now() - reloadSubTargetTime < kSubTargetRefreshSeconds) return;
    reloadSubTargetTime = Clock::Now();
    subTargettingGameObject = MonstersWithin(nowSkill->activeSkill->range + kSubTargetMargin);
}

void SkillManager::ShowChargeSkill(Ref<Object> over) {
    const MActiveSkill& skill = *nowSkill->activeSkill;
    Sound::Instance()->PlaySe(SE_SKILL::skill_charge);
    const auto look = std::ranges::find(kChargeEffects, skill.atkType_(), &ChargeEffect::type);
    if (look == std::end(kChargeEffects)) return;
    // The circle marks the reach only for elemental skills around the player; otherwise its radius
    // is 0.
    const bool showsReach = skill.selfTarget && look->type != ATTACK_TYPE::NORMAL;
    CurrentChargingParticle = ParticleHelper::Instance()->StartParticle(
        skill.selfTarget ? look->aroundSelf : look->onTarget, over,
        {.ForceDestroyAfterSec = skill.CalSkillCoolDownTime(), .CircleRadius = showsReach ? skill.range : 0});
}

void SkillManager::Fire() {
    // Cleared first, so that a later StopSkill no longer touches the charge particle.
    IsCharging = false;
    skillStep = Step::Fired;
    if (charParameter().IsDead()) return;
    const MActiveSkill& skill = *nowSkill->activeSkill;
    player().objInfo()->ShowReadySkill(skill.name());
    player().charAnim()->charAction = CHARACTER_ACTION::ATTACK;
    lastAttackTime = Clock::Now();
    // The cost is paid on firing. SetReadySkill only checks it, so a charge that is cancelled
    // costs nothing.
    Rules().MinusSp(player(), nowSkill->ActiveSkillSp(), false);
    if (!skill.selfTarget) {
        StartRoutine(NormalSkillProcess(nowSkill));
        return;
    }
    ShowSelfAOEEffect();
    Sound::Instance()->PlaySe(skill.SkillActiveSound());
    doInnerSelfTargetSkill(skill.atkType_() == ATTACK_TYPE::HEALHP);
}

void SkillManager::ShowSelfAOEEffect() {
    const MActiveSkill& skill = *nowSkill->activeSkill;
    ParticleHelper::Instance()->StartParticle(
        skill.effect(), player().object(),
        {.addToParent = true, .ForceDestroyAfterSec = skill.skillActiveTime, .CircleRadius = skill.range});
}

void SkillManager::ShowNormalSkillEffect(const MActiveSkill& skill, const Actor& target) {
    ParticleHelper::Instance()->StartParticle(skill.effect(), target.object().position());
}

DamageResult SkillManager::RollDamage(const SkillData& card, Actor& target) {
    DamageResult result =
        Rules().CalDamage(player(), target, card.activeSkill->atkType_(), player().bonuses(), {}, true);
    // The card's attack power is a percentage of the rolled damage: a roll of 200 at 150 becomes
    // 300.
    result.SetPower(result.power() * static_cast<float>(CardMenuHelper::GetAttackPower(card)) / 100);
    result.overrideDamageSe = card.activeSkill->SkillDmgSound();
    return result;
}

// Takes the health for all hits at once but shows them one after another. A power of 40.5 with
// three hits removes 121.5 and shows 40 three times, at 0, 0.2 and 0.4 seconds.
void SkillManager::Strike(const SkillData& card, const DamageResult& result, Ref<Actor> target, Vec3 origin) {
    const MActiveSkill& skill = *card.activeSkill;
    const int hits = CardMenuHelper::GetAttackCount(card);
    Rules().MinusHp(target, result.power() * static_cast<float>(hits), false);
    target->_movementManager()->KnockBack(skill.knockBackPower, origin);
    DamageResult shown = result;
    shown.SetPower(std::trunc(result.power()));
    for (int i = 0; i < hits; ++i)
        StartRoutine(AddDamageDisplay(shown, target, kSecondsBetweenNumbers * static_cast<float>(i), skill.atkType_()));
}

Routine SkillManager::AddDamageDisplay(DamageResult result, Ref<Actor> target, float wait, ATTACK_TYPE type) {
    co_await Seconds(wait);
    // The target may have disappeared during the wait, which is why it is tested only afterwards.
    if (!target) co_return;
    ShowDamageDisplay(result, target, type);
    Rules().ShowTotalDamageDisplay(result, target);
}

Routine SkillManager::NormalSkillProcess(Card card) {
    const int cast = castNumber_;
    const Vec3 origin = player().object().position();
    std::vector<RoutineHandle> hits;
    for (const Ref<Actor>& target : bufferSubTargettingGameObject) {
        // The list of hits is empty only for the first live target, so the skill's sound plays
        // once however many are struck.
        if (target) hits.push_back(StartRoutine(doInnerNormalSkill(card, target, hits.empty(), origin)));
    }
    // The hits already run side by side, so waiting for them in turn takes only as long as the
    // slowest.
    for (const RoutineHandle& hit : hits) co_await hit;
    // If the player has readied another skill in the meantime, ending here would wipe out that new
    // cast.
    if (cast == castNumber_) SkillEnd();
}

Routine SkillManager::doInnerNormalSkill(Card card, Ref<Actor> subT, bool playse, Vec3 origin) {
    const MActiveSkill& skill = *card->activeSkill;
    // Rolled before the delay, so the damage reflects both sides as they were when the skill was
    // fired.
    const DamageResult result = RollDamage(*card, *subT);
    ShowNormalSkillEffect(skill, *subT);
    if (playse) Sound::Instance()->PlaySe(skill.SkillActiveSound());
    co_await Seconds(skill.effectDelay);
    if (!subT || !subT->object().IsActive()) co_return;
    Strike(*card, result, subT, origin);
    // This is how a passive monster comes to notice the player. It needs every target here to be a
    // Monster.
    subT.As<Monster>()->vision()->TargetMainPlayer(false);
}

void SkillManager::doInnerSelfTargetSkill(bool isHeal) {
    const MActiveSkill& skill = *nowSkill->activeSkill;
    const float every = skill.atkLoopSec;
    // An active time of 3 seconds with a volley every 0.5 gives 6 volleys. The default stands in
    // for a loop time of 0 to avoid dividing by it, and there is at least one volley.
    const int volleys = std::max(1, ToInt(skill.skillActiveTime / (every == 0 ? kDefaultVolleySeconds : every)));
    const float recast = ProductMagicLimit::Instance()->isActive ? kBoostedRecastSeconds : kRecastSeconds;
    // Frees the player for the next cast after a fixed time, not after the last volley. A long
    // skill can therefore go on striking while another is being readied.
    TaskRunner::Instance()->AsyncTask(WhileAlive([this, cast = castNumber_] {
                                          if (cast == castNumber_) SkillEnd();
                                      }),
                                      Clock::Now() + recast);
    StartRoutine(isHeal ? DoSelfHealSkill(nowSkill, every, volleys) : DoSelfSkill(nowSkill, every, volleys));
}

Routine SkillManager::DoSelfSkill(Card card, float repeatEverySec, int repeatCount) {
    const MActiveSkill& skill = *card->activeSkill;
    // Fixed at the start, so later volleys strike around this spot and not around a player who has
    // moved.
    const Vec3 origin = object().position();
    // Only readySkill is cleared. Calling ResetReadySkill would raise castNumber_, and the
    // SkillEnd already queued for this cast would then be ignored.
    readySkill.reset();
    float nextRefresh = 0;
    for (int volley = 0; volley < repeatCount; ++volley) {
        // Starts at 0 so that the first volley refreshes; after that, quick volleys share the
        // cached monsters for half a second.
        if (Clock::Now() > nextRefresh) {
            MonsterGenerateManager::Instance()->ClearAllCache();
            nextRefresh = Clock::Now() + kVolleyRefreshSeconds;
        }
        for (const Ref<Actor>& target : ReloadAOETarget(origin, skill.range, skill.targetNum)) {
            // The damage is rolled while the task is being made, but the strike comes later, so
            // the target is tested again inside. The copied card keeps the skill data alive for
            // it.
            TaskRunner::Instance()->AsyncTask(WhileAlive([=, this, result = RollDamage(*card, *target)] {
                if (target && target->isAvalible()) Strike(*card, result, target, origin);
            }));
        }
        // The player may move and attack again from the first volley on, while the rest still
        // follow.
        AllowMoveAndNormalAttack = true;
        co_await Seconds(repeatEverySec);
    }
}

Routine SkillManager::DoSelfHealSkill(Card card, float repeatEverySec, int repeatCount) {
    for (int volley = 0; volley < repeatCount; ++volley) {
        // The player is both caster and target of the roll. Each pulse rolls anew and heals a
        // whole number.
        Rules().HealHP(player(), std::trunc(RollDamage(*card, player()).power()));
        co_await Seconds(repeatEverySec);
        AllowMoveAndNormalAttack = true;
    }
}

AttackBase::Actors SkillManager::ReloadAOETarget(Vec3 origin, float range, int targetNum) {
    Actors targets;
    for (const Ref<Monster>& monster : MonsterGenerateManager::Instance()->GetActiveMonster()) {
        // Takes the first matches in the manager's order, not the nearest ones. Testing before
        // adding means a targetNum of 0 gives an empty list.
        if (std::ssize(targets) >= targetNum) break;
        if (monster && monster->isAvalible() && ObjectHelper::CheckInRange(monster->object().position(), origin, range))
            targets.push_back(monster);
    }
    return targets;
}

}  // namespace gf
