#include "app/ComponentTypes.h"
#include "core/ObjectPart.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCoreComponents() {
    // The classes of src/core.
    COMPONENT_TYPE(ObjectPart);
}

}  // namespace gf
