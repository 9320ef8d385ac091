#pragma once

#include <cstdint>
#include <functional>

#include "engine/draw/DrawList.h"

namespace gf {

/// A picture that never changes, drawn once by a function of its own and then shown as a single quad. The renderer
/// paints it at the size at which it is shown, and again whenever that size changes, so it stays as sharp as what it
/// holds would be if drawn straight onto the screen. It is to be shown upright, and nothing of what it draws is kept in
/// between. A painting is what renderers call a render target: drawn off screen into a texture, then shown from it.
class Painting {
public:
    /// Fills a draw list whose area runs from (0, 0), bottom left, to `size`. The sprites that it names must outlive
    /// the painting.
    using Paint = std::function<void(DrawList&)>;

    Painting(Vec2 size, Paint paint);

    Vec2 size() const { return size_; }
    /// Draws what it shows, in its own units.
    DrawList Content() const;

    /// Nothing shows through it anywhere, so it can be drawn without blending. Set before it is first shown.
    bool opaque = false;
    /// Never reused.
    uint64_t id() const { return id_; }

private:
    Vec2 size_;
    Paint paint_;
    uint64_t id_;
};

}  // namespace gf
