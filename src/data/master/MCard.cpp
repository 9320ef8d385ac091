/*
 * Fetches what goes with a card: its row, picture, materials and next form. No result is stored
 * here, so each call asks the master tables or the sprite store again.
 */
#include "data/master/MCard.h"

#include "data/master/DbHelperMaster.h"
#include "data/master/MItem.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {

std::shared_ptr<MCard> MCard::Get(int cardId) { return DbHelperMaster::Instance()->GetMCardById(cardId); }

int MCard::rankForPassiveMultiplier() const { return RankMultiplier(rank); }

SpritePtr MCard::GetSprite() const { return SpriteStore::Instance()->GetCardSprite(id); }

std::shared_ptr<MItem> MCard::GetUpgradeItem() const {
    using enum UPGRADE_ITEM;
    // Entries run from rank 1 to rank 6, so ranks 1 to 3 share a material.
    return MItem::GetMaterial(rank, {CARDUPGRADE_LV123, CARDUPGRADE_LV123, CARDUPGRADE_LV123, CARDUPGRADE_LV4,
                                     CARDUPGRADE_LV5, CARDUPGRADE_LV6});
}

std::shared_ptr<MItem> MCard::GetRebornItem() const {
    return MItem::GetRankUpMaterial(rank, UPGRADE_ITEM::CARDRANKUP_LV1234, UPGRADE_ITEM::CARDRANKUP_LV56);
}

std::shared_ptr<MCard> MCard::GetRebornTo() const {
    const int target = GetEvoToId();
    // A target of 0 marks a final form and gives null without a lookup.
    return target == 0 ? nullptr : Get(target);
}

}  // namespace gf
