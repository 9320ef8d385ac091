#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddDetailComponents() {
    // The classes of src/detail.
}

}  // namespace gf
