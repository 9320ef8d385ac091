#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddRulesComponents() {
    // The classes of src/rules.
}

}  // namespace gf
