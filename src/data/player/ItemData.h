#pragma once

#include "data/master/MItem.h"
#include "data/player/TPlayerItem.h"

namespace gf {

/// An owned stack with its master item.
struct ItemData {
    std::shared_ptr<MItem> item;
    std::shared_ptr<TPlayerItem> tPlayerData;
};

}  // namespace gf
