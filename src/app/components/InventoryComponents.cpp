#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddInventoryComponents() {
    // The classes of src/inventory.
}

}  // namespace gf
