#pragma once

#include "core/Singleton.h"
#include "inventory/InventoryDataUI.h"

namespace gf {

/// Orders inventory lists. Records with equal keys keep their order in both directions.
class InventorySorting : public Singleton<InventorySorting> {
public:
    using Records = Rows<InventoryDataUI>;
    MEMBER_ENUM(SORTMODE, RARITY, REBORN, LEVEL, INVENTORYID, ATK, MATK, SKILLPOWER, PRICE, COUNT, CHARTYPE, ELEMENT,
                ITEMTYPE, EQUIPTYPE, DECK);

    /// The records of that kind, ordered by `choice`, a value of the kind's sort enumeration. Any other value leaves
    /// their order alone.
    static Records Sort(Records rawData, INVENTORY_TYPE kind, int choice, bool Descending);

private:
    static Records CoreSort(Records records, INVENTORY_TYPE kind, int choice, bool descending);
    static Records DoSort(Records records, bool descending, SORTMODE mode);
};

}  // namespace gf
