#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace gf {

class ParticleEmitter;
class ParticleSystemAutoDestroy;

/// The root of one effect: plays and stops all of its emitters together.
class ParticleGroup : public Component {
public:
    void Play();
    void Stop();

    Ref<ParticleEmitter> rootParticleSystem();
    /// Empty on an effect that is part of something else, such as a trap.
    Ref<ParticleSystemAutoDestroy> autoDestroy();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<ParticleEmitter>> psG;
    Ref<ParticleEmitter> rootParticleSystem_;
    Ref<ParticleSystemAutoDestroy> autoDestroy_;
};

}  // namespace gf
