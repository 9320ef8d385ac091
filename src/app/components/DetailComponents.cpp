/*
 * Names the four detail classes to the component table, each paired with an include above that
 * declares it under the same name.
 */
#include "app/ComponentTypes.h"
#include "detail/ButtonRow.h"
#include "detail/ItemDetailManager.h"
#include "detail/character/CharBoxManager.h"
#include "detail/character/UserBoxManager.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddDetailComponents() {
    // The classes of src/detail.
    COMPONENT_TYPE(ButtonRow);
    COMPONENT_TYPE(CharBoxManager);
    COMPONENT_TYPE(ItemDetailManager);
    COMPONENT_TYPE(UserBoxManager);
}

}  // namespace gf
