#pragma once

#include "field/actor/SteppedActor.h"

namespace gf {

class SubMovementController;
class SubPlayerAttackManager;

/// A pet, a friend's character, or a short-lived clone of one.
class SubPlayer : public SteppedActor {
public:
    void UpdateMe() override;
    void FixUpdateMe() override;

    /// Fills the stat block again from the player's records. A friend's character has none, and stays as it is.
    void Reload();
    /// Makes this copy a clone, which vanishes after a few seconds.
    void StartShadow();
    void HealPlayerHp();
    void HealPlayerSp();

    Ref<SubMovementController> movementController();
    Ref<SubPlayerAttackManager> playerAtkManager();

    bool IsShadow = false;
    /// In game time.
    float DestrolyAt = 0;
    int monRank = 1, cloverRank = 0;

    FIELDS(monRank, cloverRank)

protected:
    void BindParts() override;

private:
    Routine MyStart();
};

}  // namespace gf
