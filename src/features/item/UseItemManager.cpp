#include "features/item/UseItemManager.h"

#include "core/ExClass.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "field/map/WarpPoint.h"

namespace gf {

std::optional<int> UseItemManager::OpenEgg(int TPlayerItemId) {
    DbHelperPlayer& player = *DbHelperPlayer::Instance();
    Transaction transaction;
    const auto egg = player.UseItem(TPlayerItemId, 1);
    const bool hatches = egg && egg->item->charId > 0;
    const std::optional<int> character = hatches ? player.GetCharacter(egg->item->charId) : std::nullopt;
    return transaction.Commit() ? character : std::nullopt;
}

void UseItemManager::WarpToAny(MAPENUM toMap, std::string toSpawn, std::optional<int> plusLevel) {
    // TODO(RealtimeManager): SendWarpingMap.
    if (plusLevel || !(ExClass::IsDungeon(toMap) || ExClass::IsBoss(toMap))) {
        const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
        saves->pData.dugeonLvPlus = plusLevel.value_or(0);
        saves->Save();
    }
    WarpPoint::NextMap = toMap;
    WarpPoint::NextSpawnPoint = std::move(toSpawn);
    ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
}

}  // namespace gf
