#pragma once

#include "core/SplitValue.h"
#include "data/db/SaveAbleEntities.h"

namespace gf {

/// A stack of one item. Eggs never stack up.
struct TPlayerItem : SaveAbleEntities<TPlayerItem> {
    static constexpr std::string_view kName = "TPlayerItem";

    int id = 0;
    int_ itemId, count;
    bool isStorage = false;
    FIELDS(id, itemId, count, isStorage)
};

}  // namespace gf
