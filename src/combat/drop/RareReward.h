#pragma once

#include "data/Records.h"

namespace gf {

// A rare reward falls, and is picked up, with a sound of its own. Of the items only an egg can be rare.
bool IsRareReward(const MEquipment& equipment);
bool IsRareReward(const MCard& card);
bool IsRareReward(const MItem& item);

}  // namespace gf
