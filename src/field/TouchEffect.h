#pragma once

#include "core/loop/CorutineManager.h"

namespace gf {

class ParticleGroup;

/// The sparkling trail under the finger, in the game scene.
class TouchEffect : public Updated<> {
public:
    void UpdateMe() override { DoClickEffect(); }

private:
    void DoClickEffect();

    Ref<ParticleGroup> touchEff;
};

}  // namespace gf
