#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddUiComponents() {
    // The classes of src/ui.
}

}  // namespace gf
