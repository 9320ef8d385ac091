#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// What is below its object is seen, and pressed, only within its box.
class Mask : public CanvasPart {
public:
    Insets margin;

    FIELDS(margin)
};

}  // namespace gf
