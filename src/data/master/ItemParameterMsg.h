#pragma once

#include "data/Records.h"

namespace gf {

/// What one kill or one box leaves on the field.
struct ItemParameterMsg {
    Rows<MEquipment> equipmentList;
    std::shared_ptr<MCard> card;
    int coin = 0;
    Rows<MItem> itemList;
};

}  // namespace gf
