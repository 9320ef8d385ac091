#include "inventory/ItemBaseMenuPool.h"

#include "inventory/InventoryManagerBase.h"

namespace gf {

void ItemBaseMenuPool::DestroyOrPool() {
    PoolBase::DestroyOrPool();
    // At once, since the object may be taken out again within this frame.
    if (const auto tab = object().Get<InventoryManagerBase>()) tab->DestroyComponentNow();
}

}  // namespace gf
