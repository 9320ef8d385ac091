/*
 * Finds the master by equipmentId and passes its rebirth limit to UpgradableRow, where none means
 * no master and 0 means unlimited.
 */
#include "data/player/TPlayerEquipment.h"

#include "data/master/MEquipment.h"

namespace gf {

std::shared_ptr<MEquipment> TPlayerEquipment::equipment() const { return MEquipment::Get(equipmentId); }

std::optional<int> TPlayerEquipment::MasterMaxRebirth() const {
    const auto master = equipment();
    return master ? std::optional<int>(master->maxRebirth) : std::nullopt;
}

}  // namespace gf
