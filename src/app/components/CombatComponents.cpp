#include "app/ComponentTypes.h"
#include "combat/drop/ItemGenerate.h"
#include "combat/drop/ItemParameter.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCombatComponents() {
    // The classes of src/combat.
    COMPONENT_TYPE(ItemGenerate);
    COMPONENT_TYPE(ItemParameter);
}

}  // namespace gf
