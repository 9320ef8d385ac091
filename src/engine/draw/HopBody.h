#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Throws its object's local position and lets it fall, at each fixed step. It rests until pushed, and nothing stops
/// its fall but Stop: a ballistic body, the least of a physics engine's rigid bodies.
class HopBody : public Component {
public:
    /// Acts for one fixed step.
    void AddForce(Vec2 force);
    void Stop();
    Vec2 velocity() const { return velocity_; }

    float mass = 1;
    float gravityScale = 1;

    FIELDS(mass, gravityScale)

protected:
    void OnFixedUpdate() override;

private:
    Vec2 velocity_{0};
    bool flying_ = false;
};

}  // namespace gf
