/*
 * Hands an effect back to the pool, with its looping, radius, opacity and release time first put
 * back through the ParticleSystemAutoDestroy beside it.
 */
#include "presentation/effect/ParticlePool.h"

#include "core/pool/ObjectPool.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"

namespace gf {

void ParticlePool::OnCreate() {
    PoolBase::OnCreate();
    psd = object().Get<ParticleSystemAutoDestroy>();
}

void ParticlePool::DestroyOrPool() {
    if (psd) psd->Reset();
    PoolBase::DestroyOrPool();
}

void ParticlePool::Release() {
    DestroyOrPool();
    ObjectPool::Instance()->Return(object());
}

}  // namespace gf
