#include "data/save/FriendDataSave.h"

#include "core/Define.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/SaveHelper.h"
#include "online/InternetStatus.h"

namespace gf {
namespace {

constexpr size_t kMostCached = 100;

}  // namespace

bool FriendDataSave::NeedFetch() const { return !SaveHelper::BaseCal(lastFetchTick, Define::friendTimerSec); }

void FriendDataSave::InitFriendSaveData() {
    if (friendData.size() > kMostCached) friendData.resize(kMostCached);
}

void FriendDataSave::AddFriend(int mapId, std::string userId, std::string playerData) {
    std::erase_if(friendData, [&](const TFriendData& entry) { return entry.userId == userId; });
    friendData.insert(friendData.begin(), {mapId, std::move(userId), std::move(playerData)});
}

void FriendDataSave::UpdateFetchDate() {
    lastFetchTick = InternetStatus::Instance()->internetTime().Ticks();
    PlayingDataSaveManager::Instance()->SaveFriend();
}

}  // namespace gf
