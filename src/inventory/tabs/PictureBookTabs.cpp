/*
 * Sets up a picture book tab from the title, column count and page size its constructor was given.
 */
#include "inventory/tabs/PictureBookTabs.h"

namespace gf {

PictureBookTab::PictureBookTab(INVENTORY_TYPE kind, MTEXT_NUM title, int columns, int perPage)
    : InventoryManagerBase(kind), title_(title), perPage_(perPage) {
    GridColumnCount = columns;
}

Routine PictureBookTab::SetUp() {
    LibMenuMode();
    InitTitle(title_);
    InitLabel("", "図鑑");
    return CommonInit(perPage_);
}

}  // namespace gf
