#pragma once

#include "field/movement/MovementBase.h"

namespace gf {

class Monster;
class MonsterAttackManager;

/// Decides whether a monster flees, chases or wanders, and walks it there cell by cell.
class MonsterMovementController : public MovementBase {
public:
    void UpdateProcess();
    /// Drops its target and stands still.
    void StopMonster();
    void EndWalk();

    /// It acts on one frame in this many.
    float performanceLevel = 1;
    float speed = 3;

    FIELDS(performanceLevel, speed)

protected:
    void OnEnable() override;

private:
    Ref<Monster> monster();
    Ref<MonsterAttackManager> attackManager();

    bool RunAwayProcess();
    void RunAway();
    bool SetWalkTargetFromPlayer();
    void CheckRandomGround();
    void UpdateMovement();
    void ChooseNextCell();

    Ref<Monster> monster_;
    int currentframe = 0;
    /// When the wait for the next stroll began.
    float randomTime = -20;
    /// The time spent not chasing. It is never reset, so it only holds back a new monster.
    float LastCheckWalkTargetTime = 0;
    /// The end of the flight, or of the pause between two tries at one.
    float runAwayTime = 0;
};

}  // namespace gf
