#pragma once

#include <cstdint>

#include "engine/draw/DrawList.h"

namespace gf {

/// A picture drawn once from a draw list of its own, then shown as a single quad until it is painted anew. The renderer
/// paints it at the size at which it is shown, and again whenever that size changes, so it stays as sharp as what it
/// holds would be if drawn straight onto the screen.
class Painting {
public:
    /// Its own units run from (0, 0), bottom left, to `size`, in which `content` is laid out.
    explicit Painting(Vec2 size);

    const DrawList& content() const { return content_; }
    /// Clears it, to be drawn again. The sprites that it names must outlive it.
    DrawList& Repaint();

    Vec2 size() const { return content_.area().Size(); }

    /// Nothing shows through it anywhere, so it can be drawn without blending.
    bool opaque = false;
    /// Never reused.
    uint64_t id() const { return id_; }
    /// Changes at every repaint.
    uint64_t version() const { return version_; }

private:
    DrawList content_;
    uint64_t id_, version_ = 0;
};

}  // namespace gf
