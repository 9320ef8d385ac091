#pragma once

#include "engine/object/Component.h"

namespace gf {

/// For developers: writes the smoothed frame time into its object's label.
class ShowFps : public Component {
    void OnUpdate() override;

    float deltaTime = 0;
};

}  // namespace gf
