#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Sends a process that was started in a later scene back to the launch scene. It comes first in its scene, since it
/// then keeps the rest, which needs the managers, from starting.
class InitMePlease : public Component {
protected:
    void OnStart() override;
};

}  // namespace gf
