/*
 * Walks from curr to targ block by block: each update either carries on a step or decides on the
 * next. A new report changes the goal, or moves the avatar at once when it is too far behind.
 * After a walk ends, a delayed check closes any gap that is left.
 */
#include "online/avatar/OtherPlayerMovementController.h"

#include "field/actor/Actor.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kJumpDistance = 5;
constexpr float kSettleSeconds = 2;
constexpr size_t kLongestWalkLog = 5;

}  // namespace

void OtherPlayerMovementController::SetNextData(const OtherPlayerData& currentData) {
    lastProcessData = currentData;
    // The speed is taken only along with a new cell, so a mere change of action leaves a walk as
    // it is.
    if (currentData.cell() != targ.posi()) {
        targ = GroundPosition(currentData.cell());
        myActor()->charparam()->moveSpeed = currentData._actionData._moveSpeed;
    }
    // On one row, an avatar at x 2 walks to x 6 but jumps to x 7.
    if (Distance(object().position(), currentData.vectorPosition()) >= kJumpDistance)
        JumpTo(currentData.vectorPosition());
}

void OtherPlayerMovementController::JumpTo(Vec3 point) {
    object().SetPosition(point);
    EndWalkProcess();
}

void OtherPlayerMovementController::EndWalkProcess() {
    Halt();
    // This forgets the goal, which is why DelayCheck compares with lastProcessData instead.
    targ = curr;
}

void OtherPlayerMovementController::UpdateProcess() {
    const float speed = myActor()->charparam()->moveSpeed;
    if (UIManager::Instance()->IsOnGui() || speed <= 0 || isPulling) return;
    if (currentStep == Step::Stepping) {
        StepTowardNext(speed);
    } else {
        Decide();
    }
}

void OtherPlayerMovementController::Decide() {
    if (curr == targ) return EndWalk();
    while (walkLog.size() > kLongestWalkLog) walkLog.erase(walkLog.begin());
    DirectionHelper::GetNextMovingBlockNew(nextPosition, curr, targ, walkLog);
    // No way forward also ends the walk, and the settle check may then jump.
    if (nextPosition == curr.posi()) return EndWalk();
    BeginStep();
    spMng()->DoUpdateDirection();
}

void OtherPlayerMovementController::EndWalk() {
    // An avatar at rest comes here on every decision; without this the check would restart each
    // time and never finish.
    if (!isMoving) return;
    EndWalkProcess();
    settleCheck_.Stop();
    settleCheck_ = StartRoutine(DelayCheck());
}

Routine OtherPlayerMovementController::DelayCheck() {
    co_await Seconds(kSettleSeconds);
    if (lastProcessData && !isMoving && lastProcessData->isOnCurrentMap() && lastProcessData->cell() != curr.posi())
        JumpTo(lastProcessData->vectorPosition());
}

}  // namespace gf
