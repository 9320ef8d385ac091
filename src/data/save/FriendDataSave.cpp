/*
 * Keeps a list of other players' snapshots and the time of the last fetch. A batch goes through
 * AddFriend entry by entry and ends with UpdateFetchDate, which stamps the time and saves the list
 * with it.
 */
#include "data/save/FriendDataSave.h"

#include "core/Define.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/SaveHelper.h"
#include "engine/base/Json.h"
#include "engine/crypto/Crypto.h"
#include "online/InternetStatus.h"
#include "online/web/PlayerOnlineData.h"

namespace gf {
namespace {

constexpr size_t kMostCached = 100;

}  // namespace

std::shared_ptr<PlayerOnlineData> TFriendData::getPlayerOnlineData() const {
    const auto snapshot = FromJson<PlayerOnlineData>(DecodeBase64(playerData).value_or(""));
    return snapshot ? std::make_shared<PlayerOnlineData>(*snapshot) : nullptr;
}

// BaseCal holds while the period since the given tick is still running, so a fetch is due once it
// is over.
bool FriendDataSave::NeedFetch() const { return !SaveHelper::BaseCal(lastFetchTick, Define::friendTimerSec); }

void FriendDataSave::InitFriendSaveData() {
    // The oldest entries are at the end, so of 130 the last 30 go. AddFriend sets no limit, and
    // the list can outgrow this until the next load.
    if (friendData.size() > kMostCached) friendData.resize(kMostCached);
}

void FriendDataSave::AddFriend(int mapId, std::string userId, std::string playerData) {
    // Dropping the user's earlier entry keeps one per user, and moves a player seen again to the
    // front with the new map and snapshot.
    std::erase_if(friendData, [&](const TFriendData& entry) { return entry.userId == userId; });
    friendData.insert(friendData.begin(), {mapId, std::move(userId), std::move(playerData)});
}

void FriendDataSave::UpdateFetchDate() {
    // Stamped before saving, so that the file holds the new time.
    lastFetchTick = InternetStatus::Instance()->internetTime().Ticks();
    PlayingDataSaveManager::Instance()->SaveFriend();
}

}  // namespace gf
