#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCombatComponents() {
    // The classes of src/combat.
}

}  // namespace gf
