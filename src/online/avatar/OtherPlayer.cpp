/*
 * Turns an object into the figure of another online player and keeps it moving. Become dresses it,
 * gives it stats and hangs a name plate over it. UpdateMe then runs the movement before the
 * animation, but does nothing while MonsterGenerateManager has not loaded or a delay is running.
 */
#include "online/avatar/OtherPlayer.h"

#include "combat/monster/MonsterGenerateManager.h"
#include "core/ExClass.h"
#include "engine/object/Clock.h"
#include "online/avatar/OtherPlayerData.h"
#include "online/avatar/OtherPlayerMovementController.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

constexpr Vec3 kOffTheMap{-100, -100, 0};
constexpr float kPlateHeight = 1.6f;
constexpr float kNominalHpAndSp = 100;
constexpr std::string_view kPartyNameColor = "#00F52F";

}  // namespace

void OtherPlayer::Become(const OtherPlayerData& data, CharacterSheets sheets) {
    const BasicData& look = data._basicData;
    userKey = look._userKey;
    EnsureBound();
    // A copy of its own, since data belongs to the caller.
    spriteManager->onlineData = std::make_shared<OtherPlayerData>(data);
    spriteManager->Dress(look._monsterId, std::move(sheets));

    CharacterParameter& stats = *charparam();
    stats.MMonster_id = look._monsterId;
    stats.baseType = BASE_TYPE::OTHERPLAYER;
    stats.size = 1;
    // Fixed figures, as is the level; only the look and the move speed are taken from data.
    stats.hp = stats.sp = kNominalHpAndSp;
    stats.lv = 1;
    stats.moveSpeed = data._actionData._moveSpeed;
    stats.isInit = true;

    // No position is read from data here, so the figure starts off the map.
    object().SetPosition(kOffTheMap);
    movementController()->ResetWalk();

    ObjectInfo& plate = *object().Add<ObjectInfo>();
    plate.height = kPlateHeight;
    plate.showName = true;
    plate.text = look._userName;
    plate.colorText = PlayerOnlineManager::IsOwnParty(look._partyKey) ? ExClass::ToColor(kPartyNameColor) : kWhite;
}

void OtherPlayer::UpdateMe() {
    if (!MonsterGenerateManager::loaded || Clock::Now() < nextProcessAble) return;
    movementController()->UpdateProcess();
    charAnim()->UpdateProcess();
}

// After a delay of 0.5 at time 10, UpdateMe does nothing before 10.5. A new call replaces the old
// limit instead of adding to it, so a shorter delay can end a longer one early.
void OtherPlayer::DelayProcess(float delayTime) { nextProcessAble = Clock::Now() + delayTime; }

Ref<OtherPlayerMovementController> OtherPlayer::movementController() {
    return _movementManager().As<OtherPlayerMovementController>();
}

}  // namespace gf
