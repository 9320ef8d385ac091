#pragma once

#include "core/loop/CorutineManager.h"
#include "core/loop/CorutineManagerFixUpdate.h"
#include "field/actor/Actor.h"

namespace gf {

/// An actor that both dispatchers step for as long as it is enabled. Its fixed step is its hop.
class SteppedActor : public Updated<Actor>, public IFixUpdatable {
public:
    void FixUpdateMe() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gf
