/*
 * Resets a floating number and returns it, provided there is a pool to take it.
 */
#include "presentation/overhead/DamageDisplayUIPool.h"

#include "core/pool/ObjectPool.h"

namespace gf {

void DamageDisplayUIPool::Release() {
    DestroyOrPool();
    if (const Ref<ObjectPool> pool = ObjectPool::Instance()) pool->Return(object());
}

}  // namespace gf
