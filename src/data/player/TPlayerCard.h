/*
 * Ties a saved card row to its master through cardId, and supplies the limit on which
 * UpgradableRow's rank-up checks rest.
 */
#pragma once

#include "data/Records.h"
#include "data/player/UpgradableRow.h"

namespace gf {

struct TPlayerCard : UpgradableRow {
    static constexpr std::string_view kName = "TPlayerCard";

    int_ cardId;
    FIELDS(id, cardId, level, reborn, isEquip, isStorage)

    std::shared_ptr<MCard> CardData() const;
    // With a limit of 5, a stored 7 counts as 5; without a master it counts as 0.
    int CurrentActiveSkillReborn() const { return CurrentReborn(); }
    int CurrentPassiveSkillReborn() const { return CurrentReborn(); }

private:
    std::optional<int> MasterMaxRebirth() const override;
};

}  // namespace gf
