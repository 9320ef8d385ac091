#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddFieldComponents() {
    // The classes of src/field.
}

}  // namespace gf
