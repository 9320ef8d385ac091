/*
 * Looks up the filter choices, sort choices and default sort of a list kind in a fixed table that
 * is built on the first call.
 */
#include "inventory/filter/ListChoices.h"

#include <algorithm>

namespace gf {

const ListChoices* ListChoices::Of(INVENTORY_TYPE kind) {
    using enum INVENTORY_TYPE;
    constexpr MTEXT_NUM kNewest = MTEXT_NUM::UI_SORT_COMMON_Obtain, kRarest = MTEXT_NUM::UI_SORT_COMMON_Rarity;
    // Static, because callers receive a pointer into this array and may keep it. A new kind needs
    // a row here, or Of returns null and InventorySorting leaves its records unsorted.
    static const ListChoices kLists[] = {
        {EQUIPMENT, EnumTableOf(EQUIPMENT_FILTER_TYPE{}), EnumTableOf(EQUIPMENT_SORTING_TYPE{}), kNewest},
        {CARD, EnumTableOf(CARD_FILTER_TYPE{}), EnumTableOf(CARD_SORTING_TYPE{}), kNewest},
        {CHARACTER, EnumTableOf(CHARACTER_FILTER_TYPE{}), EnumTableOf(CHARACTER_SORTING_TYPE{}), kNewest},
        {ITEM, EnumTableOf(ITEM_FILTER_TYPE{}), EnumTableOf(ITEM_SORTING_TYPE{}), kNewest},
        {SHOP, EnumTableOf(SHOP_FILTER_TYPE{}), EnumTableOf(SHOP_SORTING_TYPE{}), kRarest},
    };
    const auto found = std::ranges::find(kLists, kind, &ListChoices::kind);
    return found != std::end(kLists) ? found : nullptr;
}

}  // namespace gf
