/*
 * Matches the links to the users whom the presence table puts on the current map, first when the
 * main character is ready and then on each call of ProcessCurrentMap. A dropped entry takes its
 * avatar with it, as the link's destructor destroys it. A timed pass shows or hides avatars by
 * distance without touching their links.
 */
#include "online/avatar/OtherPlayerGenerateManager.h"

#include <algorithm>

#include "core/GameMainController.h"
#include "data/player/TUserData.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"

namespace gf {
namespace {

constexpr float kVisibilitySeconds = 2;
constexpr float kSightRange = 15;

}  // namespace

std::shared_ptr<OtherPlayerDataController> OtherPlayerGenerateManager::LinkOf(const std::string& userKey) {
    return Instance() ? Instance()->GetOtherPlayerDataController(userKey) : nullptr;
}

std::shared_ptr<OtherPlayerDataController> OtherPlayerGenerateManager::GetOtherPlayerDataController(
    const std::string& userKey) const {
    const auto found = otherPlayerDict.find(userKey);
    return found != otherPlayerDict.end() ? found->second : nullptr;
}

Routine OtherPlayerGenerateManager::MeetThoseHere() {
    co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
    ProcessCurrentMap();
    // Whatever presence came during the load was dropped.
    if (const Ref<RealtimeManager> online = RealtimeManager::Ready()) online->ProcessWorldData();
}

void OtherPlayerGenerateManager::OnDestroy() {
    // The links go before the base teardown, as their destructors still destroy avatars that are
    // children of this object.
    otherPlayerDict.clear();
    Updated::OnDestroy();
}

void OtherPlayerGenerateManager::ProcessCurrentMap() {
    // Before the map exists its id is 0, which is also where everyone is during a warp.
    if (!RealtimeManager::Ready() || CurrentMapId() == 0) return;
    std::vector<std::string> wanted = RealtimeManager::GetMapUserKeys(CurrentMapId());
    // Linking the own key here would set up a second writer of the local player's record.
    std::erase(wanted, TUserData::UserKey());
    std::erase_if(otherPlayerDict, [&](const auto& entry) { return std::ranges::count(wanted, entry.first) == 0; });
    for (const std::string& key : wanted) {
        // The check comes first because Link would otherwise run, and start listening, even for a
        // key that emplace then refuses.
        if (!otherPlayerDict.contains(key)) otherPlayerDict.emplace(key, OtherPlayerDataController::Link(key));
    }
}

void OtherPlayerGenerateManager::RebuildPartyMembers() {
    for (const auto& [key, link] : otherPlayerDict) {
        const OtherPlayerData* data = link->CurrentData();
        if (data && PlayerOnlineManager::IsOwnParty(data->_basicData._partyKey)) link->RequestRebuild();
    }
}

void OtherPlayerGenerateManager::UpdateMe() {
    // lastUpdate lies in the future: a pass at 100.0 sets it to 102.0, and the next runs once the
    // clock is past that.
    if (Clock::RealTime() <= lastUpdate) return;
    HideDistancePlayer();
    lastUpdate = Clock::RealTime() + kVisibilitySeconds;
}

void OtherPlayerGenerateManager::HideDistancePlayer() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    for (const auto& [key, link] : otherPlayerDict) {
        if (!link->pObject) continue;
        // Measured to the last reported cell, not to where the avatar is drawn, as a hidden avatar
        // does not follow its player.
        const bool isNear = Distance(player->object().position(), link->GetCurrentPosition()) < kSightRange;
        if (isNear == link->pObject->object().IsActiveSelf()) continue;
        link->pObject->object().SetActive(isNear);
        // Moves that came while it was hidden were not passed on, so it catches up now.
        if (isNear) link->ProcessMove();
    }
}

}  // namespace gf
