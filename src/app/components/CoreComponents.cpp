#include "app/ComponentTypes.h"
#include "core/ObjectPart.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "core/startup/SystemInit.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCoreComponents() {
    // The classes of src/core.
    COMPONENT_TYPE(ObjectPart);
    COMPONENT_TYPE(ObjectPool);
    COMPONENT_TYPE(PoolBase);
    COMPONENT_TYPE(SystemInit);
}

}  // namespace gf
