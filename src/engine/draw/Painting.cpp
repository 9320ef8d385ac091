/*
 * Numbers each painting from an atomic count, and runs its paint function afresh for each call of
 * Content.
 */
#include "engine/draw/Painting.h"

#include <atomic>

namespace gf {

Painting::Painting(Vec2 size, Paint paint) : size_(size), paint_(std::move(paint)) {
    static std::atomic<uint64_t> lastId = 0;
    id_ = ++lastId;
}

DrawList Painting::Content() const {
    DrawList content(Rect{0, 0, size_.x, size_.y});
    paint_(content);
    return content;
}

}  // namespace gf
