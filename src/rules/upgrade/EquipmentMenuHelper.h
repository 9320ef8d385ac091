#pragma once

#include "data/Records.h"

namespace gf {

/// The formulas of equipment.
class EquipmentMenuHelper {
public:
    /// The price of a rank-up, in coins.
    static int GetRebornMoney(const EquipmentData& item);
};

}  // namespace gf
