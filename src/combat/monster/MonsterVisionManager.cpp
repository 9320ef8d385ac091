/*
 * Keeps a monster's awareness of the current player up to date. CheckRange runs on each update and
 * either takes the player as target or drops it, while OnStart can take the target without any
 * range test. TargetMainPlayer and Forget change InVisionRange and targetObj together.
 */
#include "combat/monster/MonsterVisionManager.h"

#include "combat/ObjectHelper.h"
#include "combat/monster/Monster.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "field/actor/Player.h"
#include "presentation/actor/EmoManager.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

constexpr float kSightRange = 6;

Ref<Player> MainCharacter() {
    const Ref<GameMainController> game = GameMainController::Instance();
    return game ? game->CurrentPlayer : nullptr;
}

}  // namespace

void MonsterVisionManager::OnStart() {
    InVisionRange = false;
    ac = ExClass::GetMonster(object());
    if (TargetMainAtStart) TargetMainPlayer(true);
}

void MonsterVisionManager::TargetMainPlayer(bool waitforPlayer) {
    if (waitforPlayer) {
        StartRoutine(WaitForPlayerAndTarget());
    } else if (const Ref<Player> player = MainCharacter()) {
        InVisionRange = true;
        targetObj = player;
    }
}

Routine MonsterVisionManager::WaitForPlayerAndTarget() {
    co_await WaitWhile([] { return !MainCharacter(); });
    TargetMainPlayer(false);
}

void MonsterVisionManager::Forget() {
    InVisionRange = false;
    targetObj = nullptr;
}

void MonsterVisionManager::CheckRange() {
    // A monster that is not aggressive leaves here before Forget, so a target given to it by a hit
    // is not dropped by distance.
    if (!ac || !IsAggressive || ac->currentStatus != Monster::STATUS::NORMAL) return;
    const Ref<Player> player = MainCharacter();
    if (!player) return;
    if (ObjectHelper::CheckInRange(player->object(), object(), kSightRange) && !player->charparam()->IsDead()) {
        // InVisionRange still holds the previous answer here, so the emotion shows only on a
        // change.
        if (!InVisionRange) ac->emo()->Anger(100);
        TargetMainPlayer(false);
    } else {
        if (InVisionRange) ac->emo()->Dot(100);
        Forget();
    }
}

}  // namespace gf
