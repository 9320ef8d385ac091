/*
 * Enters the inventory's icons, item pools and drag-and-drop classes into the component table.
 * Image and Label are included as well but get no entry here, since both are already listed with
 * the engine's components.
 */
#include "app/ComponentTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/object/ComponentTable.h"
#include "inventory/ItemBaseMenuPool.h"
#include "inventory/drag/DragObject.h"
#include "inventory/drag/DropArea.h"
#include "inventory/icon/AllIcon.h"
#include "inventory/icon/SelectItemIcon.h"
#include "inventory/icon/SelectItemPool.h"

namespace gf {

void AddInventoryComponents() {
    COMPONENT_TYPE(AllIcon);
    COMPONENT_TYPE(DragObject);
    COMPONENT_TYPE(DropArea);
    COMPONENT_TYPE(ItemBaseMenuPool);
    COMPONENT_TYPE(SelectItemIcon);
    COMPONENT_TYPE(SelectItemPool);
}

}  // namespace gf
