#include "engine/draw/Painting.h"

#include <atomic>

namespace gf {

Painting::Painting(Vec2 size) : content_(Rect{0, 0, size.x, size.y}) {
    static std::atomic<uint64_t> lastId = 0;
    id_ = ++lastId;
}

DrawList& Painting::Repaint() {
    content_.Clear();
    ++version_;
    return content_;
}

}  // namespace gf
