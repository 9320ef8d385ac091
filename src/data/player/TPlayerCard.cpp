/*
 * Finds the card's master by cardId and passes its rebirth limit to UpgradableRow, keeping a
 * missing master apart from a limit of 0.
 */
#include "data/player/TPlayerCard.h"

#include "data/master/MCard.h"

namespace gf {

std::shared_ptr<MCard> TPlayerCard::CardData() const { return MCard::Get(cardId); }

std::optional<int> TPlayerCard::MasterMaxRebirth() const {
    const auto master = CardData();
    return master ? std::optional<int>(master->maxRebirth) : std::nullopt;
}

}  // namespace gf
