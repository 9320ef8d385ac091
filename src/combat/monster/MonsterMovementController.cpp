/*
 * Walks a monster cell by cell toward one goal, targ, which three rules set in order of rank: a
 * flight when it is badly hurt, then the chase of its target, then a random stroll. The first rule
 * that applies ends the search, so a chase keeps strolls off. The walk itself alternates between
 * choosing the next cell and stepping toward it on later frames.
 */
#include "combat/monster/MonsterMovementController.h"

#include "combat/attack/MonsterAttackManager.h"
#include "combat/monster/Monster.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kFleeBelowHp = 0.4f;
constexpr int kFleePercent = 35;
constexpr float kFleeRetrySeconds = 2, kFlightSeconds = 3;
constexpr float kFlightDistance = 8;
constexpr float kFirstChaseSeconds = 2;
constexpr float kShortestRest = 5, kLongestRest = 15;
constexpr int kStrollCells = 10, kStrollEmotePercent = 10;
constexpr size_t kRememberedCells = 6;

}  // namespace

Ref<Monster> MonsterMovementController::monster() {
    // Asked several times a frame; the actor that it is cast from is kept by myActor() in the same way.
    if (!monster_) monster_ = myActor().As<Monster>();
    return monster_;
}

Ref<MonsterAttackManager> MonsterMovementController::attackManager() { return monster()->monAtkManager(); }

void MonsterMovementController::OnEnable() { currentStep = Step::Deciding; }

void MonsterMovementController::UpdateProcess() {
    if (UIManager::Instance()->IsOnGui() || speed <= 0 || isPulling || !charAnim() || !spMng()) return;
    // With a performanceLevel of 3, two frames are skipped and the third acts; with 1, none is
    // skipped.
    if (performanceLevel > static_cast<float>(++currentframe)) return;
    currentframe = 0;
    if (myActor()->charparam()->IsDead()) return;
    if (!RunAwayProcess() && !SetWalkTargetFromPlayer()) CheckRandomGround();
    UpdateMovement();
}

void MonsterMovementController::StopMonster() {
    attackManager()->ClearTarget();
    EndWalk();
}

// Putting the goal on the current cell tells ChooseNextCell that the monster has arrived, and the
// rest before the next stroll begins now.
void MonsterMovementController::EndWalk() {
    Halt();
    targ = curr;
    randomTime = Clock::Now();
}

// The status returns to normal once the flight time is over. At 35 of 100 HP the share of 0.35 is
// under the limit, so the monster tries to flee with a chance of 35 percent, and otherwise rolls
// again after 2 seconds.
bool MonsterMovementController::RunAwayProcess() {
    if (Clock::Now() <= runAwayTime) return false;
    monster()->currentStatus = Monster::STATUS::NORMAL;
    CharacterParameter& stats = *myActor()->charparam();
    if (stats.CurrentHp() / stats.maxHp() > kFleeBelowHp) return false;
    runAwayTime = Clock::Now() + kFleeRetrySeconds;
    if (!ExClass::CheckPercent(kFleePercent)) return false;
    RunAway();
    return true;
}

void MonsterMovementController::RunAway() {
    walkLog.clear();
    randomTime = Clock::Now() + kFlightSeconds;
    const Ref<Player> player = GameMainController::Instance()->CurrentPlayer;
    if (!player) return;
    const Vec3 here = object().position();
    // Eight units straight away from the player: at x 10, with the player at x 12, the point is x
    // 2.
    const Vec3 away = here + Normalized(player->object().position() - here) * -kFlightDistance;
    const std::optional<Cell> refuge = MapData::Instance()->GetEmptyBlockAround(CellAt(away), 2, 2);
    if (!refuge) return;
    runAwayTime = Clock::Now() + kFlightSeconds;
    monster()->currentStatus = Monster::STATUS::RUNAWAY;
    // Must come before the goal is set, because EndWalk puts targ back on the current cell.
    // Dropping the target also keeps the chase from replacing the refuge on the next frame.
    StopMonster();
    targ = GroundPosition(*refuge);
    myActor()->emo()->Sweat(100);
}

bool MonsterMovementController::SetWalkTargetFromPlayer() {
    const MonsterAttackManager& attack = *attackManager();
    if (LastCheckWalkTargetTime <= kFirstChaseSeconds || !attack.targettingGameObject || !attack.DoFollow) {
        LastCheckWalkTargetTime += Clock::Delta();
        return false;
    }
    const Cell prey = Track(*attack.targettingGameObject).posi();
    targ = GroundPosition(MapData::Instance()->FreeCellAround(prey, 1));
    return true;
}

void MonsterMovementController::CheckRandomGround() {
    // The threshold is drawn anew on each call: no stroll starts in the first 5 s of rest, a call
    // at 6 s has about one chance in ten, and past 15 s a stroll is certain.
    if (isMoving || GameRandom().Range(kShortestRest, kLongestRest) >= Clock::Now() - randomTime) return;
    EmoManager& emo = *myActor()->emo();
    emo.Note(kStrollEmotePercent);
    emo.Heart(kStrollEmotePercent);
    emo.Question(kStrollEmotePercent);
    walkLog.clear();
    randomTime = Clock::Now();
    if (const auto goal = MapData::Instance()->GetEmptyBlockAround(curr.posi(), kStrollCells, kStrollCells)) {
        targ = GroundPosition(*goal);
    } else {
        EndWalk();
    }
}

void MonsterMovementController::UpdateMovement() {
    if (currentStep == Step::Deciding) return ChooseNextCell();
    StepTowardNext(monster()->currentStatus == Monster::STATUS::RUNAWAY ? Define::MONSTERMAXMOVESPEED : speed);
}

void MonsterMovementController::ChooseNextCell() {
    const MonsterAttackManager& attack = *attackManager();
    if (curr.posi() == targ.posi() || attack.inAttackRange) {
        // Only a moving monster ends its walk here. Otherwise randomTime would restart on each
        // pass, and a resting monster would never stroll.
        if (isMoving) EndWalk();
        return;
    }
    if (!attack.targettingGameObject || !IsBesideTarget()) {
        if (Rush(targ.x, targ.y)) return;
        while (walkLog.size() >= kRememberedCells) walkLog.erase(walkLog.begin());
        DirectionHelper::GetNextMovingBlockNew(nextPosition, curr, targ, walkLog);
        if (nextPosition == curr.posi()) return EndWalk();
        BeginStep();
    }
    spMng()->DoUpdateDirection();
}

}  // namespace gf
