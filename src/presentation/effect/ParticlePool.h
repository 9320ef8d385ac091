#pragma once

#include "core/pool/PoolBase.h"

namespace gf {

class ParticleSystemAutoDestroy;

/// Returns an effect to the pool as its template had it.
class ParticlePool : public PoolBase {
public:
    void DestroyOrPool() override;
    void Release() override;

protected:
    void OnCreate() override;

private:
    Ref<ParticleSystemAutoDestroy> psd;
};

}  // namespace gf
