#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// What its box asks of a parent's layout, or of its own FitContent. A negative size is not set.
class LayoutElement : public CanvasPart {
public:
    Vec2 Preferred() const { return {preferredWidth, preferredHeight}; }
    float Limit(int axis, float size) const {
        const float most = axis == 0 ? maxWidth : maxHeight;
        return std::max(axis == 0 ? minWidth : minHeight, most < 0 ? size : std::min(size, most));
    }

    float preferredWidth = -1, preferredHeight = -1;
    float minWidth = 0, minHeight = 0;
    float maxWidth = -1, maxHeight = -1;
    /// Its share of the room that the others in its row or column leave.
    float flex = 0;
    /// The layout passes it over, so its box's own settings place it.
    bool ignore = false;

    FIELDS(preferredWidth, preferredHeight, minWidth, minHeight, maxWidth, maxHeight, flex, ignore)

    uint64_t LayoutFingerprint() const override {
        return Fingerprint(preferredWidth, preferredHeight, minWidth, minHeight, maxWidth, maxHeight, flex, ignore);
    }
};

}  // namespace gf
