#include "inventory/icon/SelectItemPool.h"

#include "core/ExClass.h"
#include "inventory/icon/AllIcon.h"
#include "ui/button/CommonButton.h"

namespace gf {

void SelectItemPool::DestroyOrPool() {
    ExClass::Parts(object())->Get<AllIcon>("allicon")->Clear();
    // The rank-up window disables the cells of worn candidates.
    object().Get<CommonButton>()->SetEnabled(true);
    PoolBase::DestroyOrPool();
}

}  // namespace gf
