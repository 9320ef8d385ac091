#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace gf {

struct PlayerOnlineData;

/// Another player, as last seen on a map.
struct TFriendData {
    int mapid = 0;
    std::string userId;
    /// The Base64 of a PlayerOnlineData's JSON.
    std::string playerData;
    FIELDS(mapid, userId, playerData)

    /// None when the text is damaged.
    std::shared_ptr<PlayerOnlineData> getPlayerOnlineData() const;
};

/// The cache of other players who may be offered as friend characters.
struct FriendDataSave {
    int64_t lastFetchTick = 0;
    /// Newest first.
    std::vector<TFriendData> friendData;
    FIELDS(lastFetchTick, friendData)

    bool NeedFetch() const;
    /// Trims a record that was just loaded.
    void InitFriendSaveData();
    /// Does not write the file: UpdateFetchDate does, after the last of a batch.
    void AddFriend(int mapId, std::string userId, std::string playerData);
    void UpdateFetchDate();
};

}  // namespace gf
