#pragma once

#include "field/movement/MovementBase.h"

namespace gf {

class AttackBase;

/// Walks a pet or friend after the monster that it is attacking, or else keeps it near the main character.
class SubMovementController : public MovementBase {
public:
    void UpdateProcess();
    void StopPlayer();
    void EndWalk() { Halt(); }
    void ForceResetPlayerTarget();
    void ClearAttack();

private:
    AttackBase& attackManager();
    void CheckDeadTarget();
    bool SetWalkTargetFromMonster();
    void SetFollowMain();
    void UpdateMovement();
    void Advance();
    void Decide();

    /// The game time of the last walk decision.
    float lastUpdate = 0;
    /// The game time until which following is armed.
    float lastSet = 0;
};

}  // namespace gf
