#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// Gives its box the size that its label, layout or layout element prefers.
class FitContent : public CanvasPart {
public:
    bool width = false;
    bool height = true;

    FIELDS(width, height)

    uint64_t LayoutFingerprint() const override { return Fingerprint(width, height); }
};

}  // namespace gf
