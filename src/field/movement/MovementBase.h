#pragma once

#include <optional>
#include <vector>

#include "engine/object/Object.h"
#include "field/map/DirectionHelper.h"

namespace gf {

class Actor;
class CharacterAnimation4Leg;
class JumpingScript;
class SpriteManager;

/// Moves one character over the grid, a cell at a time. Each kind of character adds its own way of choosing cells.
class MovementBase : public Component {
public:
    /// For whoever has just placed the character: it now stands still on the cell that it is on.
    void ResetWalk();
    void Teleport(int x, int y);
    void RandomTeleport();

    /// The distance to cover in this frame.
    float GetSpeedStepWithStatus(float currentSpeed);

    /// Pushes it that many cells away from `origin`, or as far as there is room.
    void KnockBack(int power, Vec3 origin);
    /// Slides it to the cell. Ignored during another pull, and for the dead.
    void PullToPosition(int x, int y, bool ministun);
    /// Ignored when the cell is blocked.
    void MoveToPosition(int x, int y, bool ministun);
    /// Rolls for a rush at the monster target, and tells whether it rushed.
    bool Rush(int x, int y);

    Ref<Actor> myActor();
    Ref<CharacterAnimation4Leg> charAnim();
    Ref<SpriteManager> spMng();
    Ref<JumpingScript> jumpScript();

    GroundPosition curr, targ;
    /// A walk is under way.
    bool isMoving = false;
    bool isPulling = false;
    /// Emptied to have it computed again.
    std::optional<float> pmoveSpeed;

protected:
    enum class Step { Deciding, Stepping };

    void OnStart() override { ResetWalk(); }
    void OnDisable() override;

    /// The cell of the object's position.
    GroundPosition PresentCell() const;
    /// Makes the present cell the current one.
    void Settle();
    /// Sets out for `nextPosition`.
    void BeginStep();
    /// One frame's move toward `nextPosition`. On arrival it answers true, and is deciding again.
    bool StepTowardNext(float speed);
    /// Ends a walk on the present cell, and leaves `targ` alone.
    void Halt();
    /// The log only keeps a walker from turning in circles, so a long one is dropped.
    void TrimWalkLog();
    /// Whether `targ` is the current cell or one of its eight neighbours.
    bool IsBesideTarget() const;
    /// The cell of the actor being chased. Drops the walk log when that has left both the row and column of `targ`.
    GroundPosition Track(Actor& quarry);

    DirectionHelper dirHelper;
    Step currentStep = Step::Deciding;
    Cell nextPosition{0};
    /// The cells stepped to in the present walk, oldest first.
    std::vector<Cell> walkLog;

private:
    Routine Pull(Cell to, bool ministun);
    void MoveToPositionCore(int x, int y, bool ministun);
    void ShowAction(CHARACTER_ACTION action);

    Ref<Actor> ac_;
    RoutineHandle pull_;
};

}  // namespace gf
