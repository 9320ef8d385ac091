/*
 * Tells other code when the main character can be used, and finds the scene's effect and drop
 * parents when first asked. ReadyPlayer joins both checks, game scene and character, so its
 * callers need to test only one handle.
 */
#include "core/GameMainController.h"

#include "combat/attack/PlayerAttackManager.h"
#include "core/ExClass.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"

namespace gf {

Ref<Player> GameMainController::ReadyPlayer() {
    const Ref<GameMainController> game = Instance();
    return game && game->IsPlayerReady() ? game->CurrentPlayer : nullptr;
}

bool GameMainController::IsPlayerReady() const {
    // The order matters: each test guards the next, so the stat block is known to exist before
    // isInit is read.
    return CurrentPlayer && CurrentPlayer->charparam() && CurrentPlayer->charparam()->isInit && CurrentPlayer->eqData &&
           CurrentPlayer->eqSkillData && CurrentPlayer->partySkillData;
}

Ref<Object> GameMainController::EffRoot() {
    // Looks the part up again for as long as the handle is empty, so an early miss is not
    // remembered.
    if (!_effRoot) _effRoot = ExClass::Parts(object())->Get("eff_root");
    return _effRoot;
}

Ref<Object> GameMainController::DropSkillRoot() {
    if (!_dropSkillRoot) _dropSkillRoot = ExClass::Parts(object())->Get("drop");
    return _dropSkillRoot;
}

void GameMainController::ReloadMainAndSubPlayerSpeedAndAttackSpeed() {
    // Before the character is ready this does nothing, and the request is not kept for later.
    if (IsPlayerReady()) CurrentPlayer->playerAtkManager()->ReLoad();
}

}  // namespace gf
