/*
 * Polls once a second and regenerates HP and SP when more than ten seconds have passed since the
 * last regeneration or pause; nothing is given until PlayingData has become ready.
 */
#include "rules/RecoveryManager.h"

#include "core/GameMainController.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/PlayingData.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kCheckSeconds = 1;
constexpr float kRecoverySeconds = 10;

}  // namespace

Routine RecoveryManager::WaitForPlayer() {
    co_await WaitUntil([] { return PlayingData::Instance() && PlayingData::Instance()->IsReady; });
    IsReady = true;
}

void RecoveryManager::UpdateMe() {
    const float now = Clock::Now();
    if (now < nextUpdate) return;
    nextUpdate = now + kCheckSeconds;

    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player || player->charparam()->IsDead() || UIManager::Instance()->IsOnGui()) {
        // A pause moves the start to now at each check, so the full ten seconds run again after
        // the menu closes.
        recoverTime_ = now;
    } else if (IsReady && now - recoverTime_ > kRecoverySeconds) {
        recoverTime_ = now;
        GameParameterHelper::Instance()->RecoverHP(*player);
        GameParameterHelper::RecoverSP(*player);
    }
}

}  // namespace gf
