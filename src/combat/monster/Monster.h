#pragma once

#include <vector>

#include "engine/FreshStart.h"
#include "field/actor/SteppedActor.h"

namespace gf {

class MonsterAttackManager;
class MonsterMovementController;
class MonsterVisionManager;

/// A field monster, a boss, or a boss's servant.
class Monster : public SteppedActor {
public:
    enum class STATUS { NORMAL, RUNAWAY };

    /// Every monster stands still for that long.
    static void DelayProcess(float delayTime);

    Ref<MonsterVisionManager> vision();
    Ref<MonsterAttackManager> monAtkManager();
    Ref<MonsterMovementController> movementController();
    /// As culling last measured it; 0 when it has not.
    float DistanceWithPlayer() const;

    /// Shows or hides the marker of the main character's target.
    void MarkTargeted(bool targeted);
    void Reload();

    void UpdateMe() override;

    STATUS currentStatus = STATUS::NORMAL;

protected:
    void BindParts() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Casts again only when what it casts changes: a monster asks for its managers several times a frame.
    template <class To, class From>
    struct Downcast {
        Ref<To> Of(const Ref<From>& source) {
            if (source != from) to = (from = source).template As<To>();
            return to;
        }

        Ref<From> from;
        Ref<To> to;
    };

    Routine MyStart();
    void ProcessServent();

    static inline float nextProcessAble = 0;
    static inline const KeptForGood keptForGood_{[] { nextProcessAble = 0; }};

    Ref<MonsterVisionManager> vision_;
    Downcast<MonsterAttackManager, AttackBase> attackManager_;
    Downcast<MonsterMovementController, MovementBase> movementController_;
    std::vector<Ref<Monster>> servent;
    float nextServantTime = 0;
    bool awaitingReload_ = false;
};

}  // namespace gf
