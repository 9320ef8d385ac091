/*
 * Keeps the party key in the saved playing data and writes the save with each change; without a
 * save manager the player counts as partyless.
 */
#include "online/realtime/PlayerOnlineManager.h"

#include "data/save/PlayingDataSaveManager.h"

namespace gf {

std::string PlayerOnlineManager::partyKey() {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    return saves ? saves->pData.partyKey : "";
}

void PlayerOnlineManager::SetPartyKey(std::string key) {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    saves->pData.partyKey = std::move(key);
    saves->Save();
}

}  // namespace gf
