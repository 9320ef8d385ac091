#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddFeaturesComponents() {
    // The classes of src/features.
}

}  // namespace gf
