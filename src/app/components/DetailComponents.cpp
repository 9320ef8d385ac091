#include "app/ComponentTypes.h"
#include "detail/ButtonRow.h"
#include "detail/ItemDetailManager.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddDetailComponents() {
    // The classes of src/detail.
    COMPONENT_TYPE(ButtonRow);
    COMPONENT_TYPE(ItemDetailManager);
}

}  // namespace gf
