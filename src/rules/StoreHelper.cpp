/*
 * Checks gem changes and forwards them to the player database.
 */
#include "rules/StoreHelper.h"

#include "data/player/DbHelperPlayer.h"
#include "engine/base/Log.h"

namespace gf {

bool StoreHelper::GiveFreeGem(int quantity) { return DbHelperPlayer::Instance()->GetGem(quantity, /*isFree=*/true); }

// Rejects zero and negative amounts; a missing wallet counts as 0 gems, so that fails too.
bool StoreHelper::UseGem(int quantity) {
    return quantity > 0 && GetCurrentGem() >= quantity && DbHelperPlayer::Instance()->UseGem(quantity);
}

int StoreHelper::GetCurrentGem() {
    if (const auto wallet = DbHelperPlayer::Instance()->GetWallet()) return wallet->AllGem();
    LogError("GetCurrentGear Error");
    return 0;
}

}  // namespace gf
