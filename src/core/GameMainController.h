#pragma once

#include "core/MonoSingleton.h"

namespace gf {

class Player;

/// The root of the game scene. Every map change makes a new one.
class GameMainController : public MonoSingleton<GameMainController> {
public:
    /// The main character once IsPlayerReady. Empty before that, and outside the game scene.
    static Ref<Player> ReadyPlayer();

    /// The main character exists, with its stat block, equipment sums and skill totals in place.
    bool IsPlayerReady() const;
    /// The parent of effects that are placed in the world.
    Ref<Object> EffRoot();
    /// The parent of the traps and boxes that walking leaves.
    Ref<Object> DropSkillRoot();

    void ReloadMainAndSubPlayerSpeedAndAttackSpeed();

    Ref<Player> CurrentPlayer;

private:
    Ref<Object> _effRoot, _dropSkillRoot;
};

}  // namespace gf
