#include "features/item/UseItemManager.h"

#include "data/player/DbHelperPlayer.h"

namespace gf {

std::optional<int> UseItemManager::OpenEgg(int TPlayerItemId) {
    DbHelperPlayer& player = *DbHelperPlayer::Instance();
    Transaction transaction;
    const auto egg = player.UseItem(TPlayerItemId, 1);
    const bool hatches = egg && egg->item->charId > 0;
    const std::optional<int> character = hatches ? player.GetCharacter(egg->item->charId) : std::nullopt;
    return transaction.Commit() ? character : std::nullopt;
}

}  // namespace gf
