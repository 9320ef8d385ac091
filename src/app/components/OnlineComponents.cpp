#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddOnlineComponents() {
    // The classes of src/online.
}

}  // namespace gf
