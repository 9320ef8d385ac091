#pragma once

#include "data/player/DbHelperPlayer.h"

namespace gf {

/// The first piece of that type that the main character wears, or none.
inline std::shared_ptr<EquipmentData> WornEquipment(EQUIPMENT_TYPE type) {
    for (const auto& piece : DbHelperPlayer::Instance()->GetEquippingEquipment()) {
        if (piece->equipment && piece->equipment->equipmentType() == type) return piece;
    }
    return nullptr;
}

}  // namespace gf
