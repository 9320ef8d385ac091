/*
 * Runs a monster's side of the fight. Every few frames UpdateProcess drops a lost target, takes a
 * new one from the monster's vision and tries to strike. A strike passes through a range test and
 * a swing to Impact, which works out the damage and queues the landing and any reflected part as
 * separate tasks. SetCounted keeps Player::GettingAtkCount in step with the monsters that have
 * their target in range.
 */
#include "combat/attack/MonsterAttackManager.h"

#include "combat/DamageResult.h"
#include "combat/ObjectHelper.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterVisionManager.h"
#include "core/loop/TaskRunner.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/movement/MovementBase.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kPatienceSeconds = 6;
constexpr float kRangeTestSeconds = 0.5f, kAttackTestSeconds = 0.2f;
constexpr int kAngerPercent = 10;
constexpr float kReflectFactor = 10;
constexpr float kNudgeSeconds = 0.5f, kNudgeDepth = 0.001f;

}  // namespace

Monster& MonsterAttackManager::monster() { return *myActor().As<Monster>(); }

void MonsterAttackManager::UpdateProcess() {
    // With a menu open the fight stands still, and only a dead target is let go.
    if (UIManager::Instance()->IsOnGui()) return ClearPlayerMonCountOnDeath();
    // With a value of 3, the rest runs on every third call.
    if (static_cast<float>(++currentFrameCount) < UpdateEveryXFrame) return;
    currentFrameCount = 0;
    if (charParameter().IsDead()) return;
    // Before it can take a new target: the main character may have been swapped for another.
    if (!targettingGameObject) {
        ClearPlayerMonCount();
        inAttackRange = false;
    }
    if (charParameter().attackRange >= 0) {
        CheckClearTargettingMonster();
        CheckTargettingPlayer();
        DoSingleDamage();
    }
    FixNotMoving();
}

void MonsterAttackManager::CheckClearTargettingMonster() {
    // Both must hold: a monster that still sees its prey never gives up, and one that has lost
    // sight of it stays on for 6 seconds after its last hit.
    if (Clock::Now() - lastAttackTime > kPatienceSeconds && !monster().vision()->InVisionRange) {
        ClearTarget();
    } else {
        DoFollow = true;
    }
}

void MonsterAttackManager::CheckTargettingPlayer() {
    if (!targettingGameObject && monster().currentStatus == Monster::STATUS::NORMAL)
        targettingGameObject = monster().vision()->targetObj;
}

void MonsterAttackManager::CheckAttackRange() {
    if (Clock::Now() <= LastCheckRangeTime) return;
    // Despite its name the field holds the time of the next test. Until then inAttackRange keeps
    // its last answer.
    LastCheckRangeTime = Clock::Now() + kRangeTestSeconds;
    if (targettingGameObject->charparam()->IsDead()) return ClearPlayerMonCount();
    inAttackRange =
        ObjectHelper::CheckMonAttackRange(targettingGameObject->object(), object(), charParameter().attackRange);
    SetCounted(inAttackRange);
}

void MonsterAttackManager::DoSingleDamage() {
    performanceAttack += Clock::Delta();
    // The missing target is ruled out here, before CheckAttackRange, which uses it without a test.
    if (IsSwinging() || performanceAttack < kAttackTestSeconds || !targettingGameObject) return;
    performanceAttack = 0;
    CheckAttackRange();
    if (!inAttackRange || !IsSwingDue()) return;
    DoFollow = true;
    Swing([this] { Impact(); });
}

void MonsterAttackManager::Impact() {
    monster().emo()->Anger(kAngerPercent);
    monster().spriteManager->DoUpdateDirection();
    // The interval is counted from the impact, not from the start of the lunge.
    lastAttackTime = Clock::Now();
    // The target has to be a Player, since its bonuses go into the damage.
    Player& prey = *targettingGameObject.As<Player>();
    DamageResult result =
        GameParameterHelper::Instance()->CalDamage(monster(), prey, ATTACK_TYPE::NORMAL, {}, prey.bonuses(), true);
    // Must be set before the tasks below, which each copy the result. It decides which cap power()
    // applies.
    result.isMonsterDamage = true;

    TaskRunner& tasks = *TaskRunner::Instance();
    if (result.isReflect()) tasks.AsyncTask(WhileAlive([this, result] { TakeReflected(result); }));
    ShowLaserTo(targettingGameObject, charParameter().elementType);
    tasks.AsyncTask(WhileAlive([this, result] { Land(result); }));
}

// Asked by each task when it runs, as either side may have fallen since the impact.
bool MonsterAttackManager::BothStand() {
    return monster().isAvalible() && targettingGameObject && targettingGameObject->isAvalible();
}

void MonsterAttackManager::TakeReflected(const DamageResult& result) {
    if (!BothStand()) return;
    monster()._movementManager()->KnockBack(1, targettingGameObject->object().position());
    // A power of 50 with a reflect power of 20 gives 500 + 10 = 510. The power is already capped
    // here.
    const int reflected = ToInt(result.power() * kReflectFactor + result.power() * result.reflectPower / 100);
    GameParameterHelper::Instance()->MinusHp(myActor(), reflected, false);
    AddReflectDamageDisplay({CAL_DAMAGE_RESULT_TYPE::REFLECT, reflected, 0});
}

void MonsterAttackManager::Land(const DamageResult& result) {
    if (!BothStand()) return;
    GameParameterHelper::Instance()->MinusHp(targettingGameObject, result.power(), false);
    AddDamageDisplay(result);
    CallDebuffStatus(result, targettingGameObject);
}

void MonsterAttackManager::AddDamageDisplay(const DamageResult& damage) {
    // A miss is shown over the monster that missed, other results over the target.
    ShowDamageDisplay(damage, damage.IsMiss() ? myActor() : targettingGameObject);
}

void MonsterAttackManager::FixNotMoving() {
    if (!isTargeted || Clock::Now() - bugFixTime <= kNudgeSeconds) return;
    bugFixTime = Clock::Now();
    // The steps go back and forth in depth, so two of them cancel out and the monster doesn't
    // drift.
    monster().object().Translate({0, 0, bugFixStep == 0 ? kNudgeDepth : -kNudgeDepth});
    bugFixStep = 1 - bugFixStep;
}

void MonsterAttackManager::ClearTarget() {
    DoFollow = inAttackRange = false;
    targettingGameObject = nullptr;
    // The vision has to let go as well, because CheckTargettingPlayer takes its target from there
    // later in the same step.
    monster().vision()->Forget();
    ClearPlayerMonCount();
}

void MonsterAttackManager::SetCounted(bool counted) {
    // The counter moves only when the flag changes, so repeated calls with the same value don't
    // count a monster twice.
    if (std::exchange(isSetGettingAttackOnPlayer, counted) != counted) Player::GettingAtkCount += counted ? 1 : -1;
}

void MonsterAttackManager::ClearPlayerMonCountOnDeath() {
    if (targettingGameObject && targettingGameObject->charparam()->IsDead()) ClearTarget();
}

}  // namespace gf
