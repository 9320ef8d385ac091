#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddPresentationComponents() {
    // The classes of src/presentation.
}

}  // namespace gf
