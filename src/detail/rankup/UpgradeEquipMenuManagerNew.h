/*
 * Makes the shared rank-up window work on equipment, through its own list of pieces and its own
 * merge.
 */
#pragma once

#include "detail/rankup/UpgradeMenuCoreManagerNew.h"

namespace gf {

class UpgradeEquipMenuManagerNew : public UpgradeMenuCoreManagerNew {
public:
    UpgradeEquipMenuManagerNew();

protected:
    Routine DoRankupEquipment(int baseTplayerId, int targetTplayerid, std::function<void()> done) override;
    void ReloadEquipmentData() override;
};

}  // namespace gf
