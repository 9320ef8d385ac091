#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// Fades its object and everything below it.
class CanvasGroup : public CanvasPart {
public:
    float alpha = 1;
    /// Without it, presses pass through all of it. With it they are taken even at an alpha of 0.
    bool takesPointer = true;

    FIELDS(alpha, takesPointer)
};

}  // namespace gf
