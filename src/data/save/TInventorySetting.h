#pragma once

#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/base/Fields.h"

namespace gf {

struct InventoryFilterGroupData {
    struct FilterData {
        INVENTORY_TYPE inventory_type{};
        std::vector<int> filter_data;
        FIELDS(inventory_type, filter_data)
    };

    std::vector<FilterData> data;
    FIELDS(data)
};

struct InventorySortingGroupData {
    struct SortingData {
        INVENTORY_TYPE inventory_type{};
        /// Stored negated: 1 is descending.
        int asc = 0;
        int sorting_data = 0;
        FIELDS(inventory_type, asc, sorting_data)
    };

    std::vector<SortingData> data;
    FIELDS(data)
};

/// The filter and sort choices of every kind of inventory list.
struct TInventorySetting {
    int id = 0;
    /// The JSON of an InventoryFilterGroupData.
    std::string filter_list;
    /// The JSON of an InventorySortingGroupData.
    std::string sort;
    std::string lock_item_list;
    FIELDS(id, filter_list, sort, lock_item_list)
};

}  // namespace gf
