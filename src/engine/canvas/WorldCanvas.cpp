/*
 * Draws a tree of boxes in the world, laid out afresh in each late update and collected through
 * the view's transform.
 */
#include "engine/canvas/WorldCanvas.h"

#include "engine/canvas/Canvas.h"

namespace gf {

void WorldCanvas::OnCreate() { box_ = object().GetOrAdd<Box>(); }

void WorldCanvas::OnLateUpdate() { box_->LayOutNow(); }

// Tests the rect of the last layout.
bool WorldCanvas::MayShowIn(const Rect& visible) const {
    return box_ && LocalToWorld().Around(box_->lastRect()).Overlaps(visible);
}

void WorldCanvas::Draw(DrawList& list, const WorldView& view) const {
    std::vector<ShownBox> shown;
    Canvas::Collect(*box_, view.toScreen, {}, shown);
    Canvas::DrawBoxes(list, shown);
}

}  // namespace gf
