/*
 * Plays a made-up party member over a connection of its own. Appear waits for the main character,
 * takes that cell as home and sends the bot's basic and world records; from then on OnUpdate sends
 * a new position after each random rest. An empty connection_ is what keeps OnUpdate idle until
 * Appear has connected.
 */
#include "online/development/OnlineBot.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MMonster.h"
#include "engine/object/Clock.h"
#include "field/CommonHelper.h"
#include "field/actor/Player.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"

namespace gf {
namespace {

constexpr int kKeyLength = 10;
constexpr int kSlowest = 8, kFastest = 15;
constexpr int kLastSpecies = 250;
constexpr int kLongestRestSeconds = 3;

/// Not every id is a species, and a bot of none would be invisible.
int RandomSpecies() {
    std::vector<int> ids;
    for (int id = 1; id <= kLastSpecies; ++id) {
        if (MMonster::Get(id)) ids.push_back(id);
    }
    return ExClass::Random(ids);
}

}  // namespace

void OnlineBot::AddBot() {
    const Ref<Object> host = Object::Create("OnlineBot");
    host->KeepAcrossScenes();
    host->Add<OnlineBot>();
}

Routine OnlineBot::Appear() {
    co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
    key = "dummybot_" + CommonHelper::RandomString(kKeyLength);
    myposi = CellAt(GameMainController::ReadyPlayer()->object().position());
    // Nothing below waits, so the basic and world records go out before OnUpdate can send an
    // action.
    connection_ = RealtimeManager::ConnectAs(key);

    otpData._actionData._moveSpeed = static_cast<float>(ExClass::RandomMeFrom0(kFastest, kSlowest));
    BasicData& look = otpData._basicData;
    look._userKey = key;
    look._userName = "bot";
    look._partyKey = PlayerOnlineManager::partyKey();
    look._monsterId = RandomSpecies();
    look.Send(OtherPlayerData::PathOf(key), connection_.get());
    WorldData::OfBot(key, myposi).Send(RealtimeManager::worldRefKey, connection_.get());
}

void OnlineBot::OnUpdate() {
    if (!connection_ || Clock::RealTime() < nextUpdate) return;
    nextUpdate = Clock::RealTime() + ExClass::RandomMeFrom0(kLongestRestSeconds);
    ActionData& action = otpData._actionData;
    // Each hop is measured from home and not from the last position, so the bot never drifts: with
    // home at x = 10, x stays within 9 to 11.
    action._x = myposi.x + ExClass::RandomMeFrom0(1, -1);
    action._y = myposi.y + ExClass::RandomMeFrom0(1, -1);
    action.Send(OtherPlayerData::PathOf(key), connection_.get());
}

}  // namespace gf
