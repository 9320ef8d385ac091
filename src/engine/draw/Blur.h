#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Softens what the perspective camera on its object draws in depth, while enabled: each sprite and mesh is drawn
/// first as four faint copies, moved `radius` screen units to each side.
class Blur : public Component {
public:
    float radius = 1;
    /// How strong each copy is.
    float strength = 0.35f;

    FIELDS(radius, strength)
};

}  // namespace gf
