#pragma once

#include "field/movement/MovementBase.h"

namespace gf {

class AttackBase;
class ItemParameter;
class NPC;
class Player;
class SkillManager;

/// Works out what a tap on the field means, and walks the main character to whatever it is after.
class MovementController : public MovementBase {
public:
    void UpdateProcess();
    /// With the pick-up boost, heads for the nearest drop of at least that rank. Tells whether a drop is targeted.
    bool AutoTargetItem(int rank);
    void SetTargetCore(Ref<ItemParameter> drop);

    /// Lets go of every target, and stops.
    void StopPlayer();
    void EndWalk();
    void ClearItem();
    void ClearNPC();
    void ClearAttack();
    void ClearSkill();
    void ForceResetPlayerTarget();
    void ReLoad() { pmoveSpeed.reset(); }

    Ref<Object> TargettingItem;
    Ref<NPC> TargettingNpc;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    enum class SkillFollow { Idle, Chasing, Stopping, Casting };

    Player& myPlayer();
    AttackBase& attackManager();
    SkillManager& skillManager();

    // Each tells whether the tap was its own.
    bool TapMonster();
    bool TapDropOrNpc();
    bool TapOtherPlayer();
    void TapGround();
    void WalkTo(Cell cell);
    Cell NearestFreeCell(Cell tapped) const;

    void ForgetExpiredItem();
    void SetWalkTargetFromMonster();
    void SetWalkTargetFromItem();
    void SetWalkTargetFromMonsterBySkill();
    void UpdateMovement();
    void Decide();
    void Advance();

    Ref<Object> walkTarget;
    // Game times: of the last walk decision, ambience update, accepted tap and emptying of `logList`.
    float lastUpdate = 0, smokeTime = 0, bufferTouch = 0, logTime = 0;
    bool skipDelayTime = false;
    SkillFollow skillResetStep = SkillFollow::Idle;
    /// The drops tried lately, so that one out of reach does not hold the character for good.
    std::vector<int> logList;
};

}  // namespace gf
