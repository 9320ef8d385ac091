/*
 * Ties a saved equipment row to its master through equipmentId, and supplies the limit that the
 * inherited rank-up checks need.
 */
#pragma once

#include "data/Records.h"
#include "data/player/UpgradableRow.h"

namespace gf {

struct TPlayerEquipment : UpgradableRow {
    static constexpr std::string_view kName = "TPlayerEquipment";

    int_ equipmentId;
    FIELDS(id, equipmentId, level, reborn, isEquip, isStorage)

    std::shared_ptr<MEquipment> equipment() const;

private:
    std::optional<int> MasterMaxRebirth() const override;
};

}  // namespace gf
