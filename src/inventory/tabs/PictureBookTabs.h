/*
 * Three picture books that differ only in the kind, title and grid they hand to a shared base,
 * whose SetUp does the rest.
 */
#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// Everything of one kind that there is, to look at only.
class PictureBookTab : public InventoryManagerBase {
protected:
    // perPage is a multiple of columns in each book, so a full page leaves no row half filled: 42
    // / 6 = 7, 50 / 5 = 10, 40 / 5 = 8.
    PictureBookTab(INVENTORY_TYPE kind, MTEXT_NUM title, int columns, int perPage);

private:
    Routine SetUp() override;

    const MTEXT_NUM title_;
    const int perPage_;
};

struct InventoryLibEquipmentManager : PictureBookTab {
    InventoryLibEquipmentManager() : PictureBookTab(INVENTORY_TYPE::LIBEQ, MTEXT_NUM::UI_MENU_Equipment, 6, 42) {}
};

struct InventoryLibCardManager : PictureBookTab {
    InventoryLibCardManager() : PictureBookTab(INVENTORY_TYPE::LIBCARD, MTEXT_NUM::UI_MENU_Card, 5, 50) {}
};

struct InventoryLibCharacterManager : PictureBookTab {
    InventoryLibCharacterManager() : PictureBookTab(INVENTORY_TYPE::LIBCHAR, MTEXT_NUM::UI_MENU_Character, 5, 40) {}
};

}  // namespace gf
