#pragma once

#include <vector>

#include "core/loop/CorutineManager.h"

namespace gf {

class ParticleEmitter;
class ParticlePool;

/// Releases an effect when its time is up or its last particle has died.
class ParticleSystemAutoDestroy final : public Updated<> {
public:
    void UpdateMe() override;

    /// Stops the looping, so that the effect runs out and is then released.
    void ForceEnd();
    /// Back to the template's time, looping and radius.
    void Reset();

    /// Seconds from the start to the release; 0 for no limit.
    float DestroyAfterSec = 0;

    FIELDS(DestroyAfterSec)

protected:
    void OnCreate() override;

private:
    struct Emitter {
        Ref<ParticleEmitter> emitter;
        bool isLoop;
    };

    void Release();

    Ref<ParticleEmitter> ps;
    /// One of `emitters_` that was alive when last looked at.
    Ref<ParticleEmitter> alive_;
    Ref<ParticlePool> pb;
    float mytime = 0;
    float DestroyAfterSec_ = 0;
    float rad = 0;
    std::vector<Emitter> emitters_;
};

}  // namespace gf
