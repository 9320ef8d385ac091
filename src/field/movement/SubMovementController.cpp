/*
 * Steers a companion by aiming targ at a cell and walking there in timed decisions. UpdateProcess
 * drops a dead target, aims at the attacked monster or else near the leader, and only then moves,
 * so Decide works with a fresh targ. StopPlayer clears the walk and the attack together.
 */
#include "field/movement/SubMovementController.h"

#include "combat/attack/AttackBase.h"
#include "combat/attack/SubPlayerAttackManager.h"
#include "core/GameMainController.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/actor/SubPlayer.h"
#include "field/map/MapData.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kDecisionSeconds = 0.2f, kFollowSeconds = 0.8f;
constexpr int kNearEnough = 2;
constexpr float kLeftBehind = 8;

}  // namespace

AttackBase& SubMovementController::attackManager() { return *myActor()->_attackManager; }

void SubMovementController::UpdateProcess() {
    if (UIManager::Instance()->IsOnGui() || isPulling) return;
    CheckDeadTarget();
    if (!SetWalkTargetFromMonster()) SetFollowMain();
    UpdateMovement();
}

void SubMovementController::CheckDeadTarget() {
    const Ref<Actor> target = attackManager().targettingGameObject;
    if (target && target->charparam()->IsDead()) StopPlayer();
}

bool SubMovementController::SetWalkTargetFromMonster() {
    const AttackBase& attack = attackManager();
    if (!attack.targetingMoster || !attack.targettingGameObject) return false;
    targ = Track(*attack.targettingGameObject);
    return true;
}

void SubMovementController::SetFollowMain() {
    const Ref<Player> mainActor = GameMainController::ReadyPlayer();
    if (!mainActor) return;
    const Vec3 leader = mainActor->object().position();
    const float distance = Distance(object().position(), leader);
    // A call that finds no running deadline only arms one, and a later call inside it does the
    // work. Armed at 10.0, it runs to 10.8; a call at 10.1 from 5 away sets targ and zeroes
    // lastSet, so the call after that arms again.
    if (Clock::Now() > lastSet || distance <= kNearEnough) {
        lastSet = Clock::Now() + kFollowSeconds;
        return;
    }
    lastSet = 0;
    // A distance of exactly 8 is still walked; anything beyond jumps to the leader.
    if (distance <= kLeftBehind) {
        targ = GroundPosition(MapData::Instance()->FreeCellAround(CellAt(leader), kNearEnough));
    } else {
        object().SetPosition(leader);
        Settle();  // Or stopping would aim it back at the cell that it came from.
        StopPlayer();
    }
}

void SubMovementController::UpdateMovement() {
    TrimWalkLog();
    // Advance goes first, so that if it leaves currentStep at Deciding, the next step is chosen in
    // this same call.
    if (currentStep == Step::Stepping) Advance();
    if (currentStep == Step::Deciding) Decide();
}

void SubMovementController::Advance() {
    // Worked out once and kept while pmoveSpeed holds a value, so party skill data that arrives
    // later does not change it.
    if (!pmoveSpeed) {
        const Ref<Player> mainActor = GameMainController::ReadyPlayer();
        pmoveSpeed = GameParameterHelper::GetMoveSpeed(
            myActor()->charparam().Get(), {.partySkillData = mainActor ? mainActor->partySkillData.get() : nullptr});
    }
    StepTowardNext(*pmoveSpeed);
}

void SubMovementController::Decide() {
    if (Clock::Now() - lastUpdate < kDecisionSeconds) return;
    lastUpdate = Clock::Now();
    if (curr == targ || attackManager().inAttackRange) {
        if (isMoving) EndWalk();
        return;
    }
    // Beside a targeted monster no step is taken, and only the facing is refreshed.
    if (!attackManager().targetingMoster || !IsBesideTarget()) {
        DirectionHelper::GetNextMovingBlockNew(nextPosition, curr, targ, walkLog);
        // A next cell equal to the current one means no progress, so the target is given up.
        if (nextPosition == curr.posi()) return StopPlayer();
        BeginStep();
    }
    spMng()->DoUpdateDirection();
}

void SubMovementController::StopPlayer() {
    ForceResetPlayerTarget();
    ClearAttack();
    EndWalk();
}

void SubMovementController::ForceResetPlayerTarget() {
    walkLog.clear();
    // With targ equal to curr, Decide takes no further step.
    targ = curr;
}

void SubMovementController::ClearAttack() {
    attackManager().NeedClearTargettingMonster = true;
    myActor().As<SubPlayer>()->playerAtkManager()->CheckClearTargettingMonster();
}

}  // namespace gf
