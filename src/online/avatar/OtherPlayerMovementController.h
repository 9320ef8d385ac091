#pragma once

#include <optional>

#include "field/movement/MovementBase.h"
#include "online/avatar/OtherPlayerData.h"

namespace gf {

/// Walks an avatar to the cell that its player last reported, or puts it there when it is far behind or stuck.
class OtherPlayerMovementController : public MovementBase {
public:
    void SetNextData(const OtherPlayerData& currentData);
    void UpdateProcess();

protected:
    void OnEnable() override { currentStep = Step::Deciding; }

private:
    void Decide();
    void EndWalk();
    void EndWalkProcess();
    void JumpTo(Vec3 point);
    Routine DelayCheck();

    std::optional<OtherPlayerData> lastProcessData;
    RoutineHandle settleCheck_;
};

}  // namespace gf
