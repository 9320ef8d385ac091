#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Draws the first hot-key set on the inventory's row of drop targets, each time that row appears.
class QuickSlotDropInit : public Component {
public:
    Routine InitIcon(int currentSlot);

protected:
    void OnEnable() override { StartRoutine(InitIcon(1)); }
};

}  // namespace gf
