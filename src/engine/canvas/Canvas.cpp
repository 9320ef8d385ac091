/*
 * Flattens the trees of boxes below the enabled canvases into one list from back to front, which
 * drawing and press tests both go through. Collect walks a tree with parents before children and
 * hands clip, alpha, pointer flag and order down by value; InOrder then arranges the list by order
 * and leaves equals as the walk found them. Drawing runs forwards and ObjectAt backwards, so the
 * box drawn last is asked first. Both use rectangles as of the last layout, which LayOutAll brings
 * up to date.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/draw/Drawable.h"

namespace gf {
namespace {

/// The oldest first.
std::vector<Ref<Canvas>> gEnabled;

// A canvas within another is reached by the walk from the outermost one; starting at it too would
// list its boxes twice.
bool IsOutermost(const Ref<Canvas>& canvas) { return canvas && !canvas->box().Parent(); }

bool TakesPressAt(const ShownBox& shown, Vec2 point) {
    if (!shown.takesPointer || !shown.clip.Contains(point)) return false;
    // These upright bounds only rule boxes out: a turned box fills just part of them, so the last
    // test takes the point into the box's own space.
    const Rect bounds = shown.ScreenRect();
    if (bounds.width <= 0 || bounds.height <= 0 || !bounds.Contains(point)) return false;
    const Box::Parts& parts = shown.box->parts();
    const bool solid = std::ranges::any_of(parts.pointerHandlers, &Component::enabled) ||
                       std::ranges::any_of(parts.all, [](CanvasPart* p) { return p->enabled() && p->IsSolid(); });
    return solid && shown.box->lastRect().Contains(shown.box->FromScreen(point));
}

/// Stable, by order. The boxes of a canvas in front come as runs among those behind, and few orders are in use at once:
/// it counts the boxes of each order and puts each box straight into its place, where sorting them all, even by small
/// keys, cost more than the rest of collecting them.
std::vector<ShownBox> InOrder(std::vector<ShownBox> shown) {
    if (std::ranges::is_sorted(shown, {}, &ShownBox::order)) return shown;
    struct Run {
        int order;
        uint32_t next;
    };
    static std::vector<Run> runs;  // By order; the number of boxes of each, then where the next of them goes.
    runs.clear();
    const auto runOf = [](int order, size_t& last) -> Run& {
        if (last < runs.size() && runs[last].order == order) return runs[last];
        const auto found = std::ranges::lower_bound(runs, order, {}, &Run::order);
        last = static_cast<size_t>(found - runs.begin());
        if (found == runs.end() || found->order != order) runs.insert(found, {order, 0});
        return runs[last];
    };
    size_t last = 0;
    for (const ShownBox& one : shown) ++runOf(one.order, last).next;
    uint32_t start = 0;
    // Turns counts into first places: orders 0, 5, 0 count two and one, so the runs start at 0 and
    // 2, and the boxes go to 0, 2 and 1.
    for (Run& run : runs) run.next = std::exchange(start, start + run.next);
    std::vector<ShownBox> sorted(shown.size());
    for (const ShownBox& one : shown) sorted[runOf(one.order, last).next++] = one;
    return sorted;
}

}  // namespace

std::vector<ShownBox> Canvas::Shown() {
    static size_t usualCount = 0;
    std::vector<ShownBox> shown;
    shown.reserve(usualCount);
    for (const Ref<Canvas>& canvas : gEnabled) {
        if (IsOutermost(canvas)) Collect(canvas->box(), kWorldToScreen, {}, shown);
    }
    usualCount = shown.size();
    return InOrder(std::move(shown));
}

void Canvas::Collect(Box& box, const Affine& worldToScreen, ShownBox above, std::vector<ShownBox>& shown) {
    const Box::Parts& parts = box.parts();
    ShownBox own = above;
    own.box = &box;
    own.toScreen = worldToScreen * Affine::Flatten(box.object().WorldMatrix());
    if (parts.canvas) {
        // A disabled canvas hides everything below it, not just itself.
        if (!parts.canvas->enabled()) return;
        own.order = parts.canvas->order;
        // Only order and clip start afresh here; alpha and the pointer flag still come from above.
        own.clip = Screen::kBounds;
    }
    if (const CanvasGroup* group = IfEnabled(parts.group)) {
        own.alpha *= Clamp01(group->alpha);
        own.takesPointer &= group->takesPointer;
    }
    // Goes in before the mask is applied, so a mask cuts the boxes below it but not its own.
    shown.push_back(own);
    if (const Mask* mask = IfEnabled(parts.mask)) {
        own.clip = own.clip.Intersection(own.toScreen.Around(mask->margin.Within(box.lastRect())));
    }
    for (const Ref<Box>& child : box.Children()) Collect(*child, worldToScreen, own, shown);
}

Ref<Object> Canvas::ObjectAt(Vec2 screenPoint) {
    const std::vector<ShownBox> shown = Shown();
    for (size_t i = shown.size(); i-- > 0;) {
        if (TakesPressAt(shown[i], screenPoint)) return shown[i].box->object();
    }
    return nullptr;
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : std::vector(gEnabled)) {  // A copy: resize callbacks run in here.
        if (IsOutermost(canvas)) canvas->box().LayOutNow();
    }
}

void Canvas::DrawAll(DrawList& list) { DrawBoxes(list, Shown()); }

void Canvas::DrawBoxes(DrawList& list, std::span<const ShownBox> shown) {
    Rect clip = Screen::kBounds;
    for (const ShownBox& one : shown) {
        if (one.alpha <= 0) continue;
        // At most one clip is pushed at a time, as each already combines the masks that apply to
        // its box; the full screen stands for none.
        if (one.clip != clip) {
            if (clip != Screen::kBounds) list.PopClip();
            clip = one.clip;
            if (clip != Screen::kBounds) list.PushClip(clip);
        }
        const Box::Parts& parts = one.box->parts();
        for (CanvasPart* part : parts.all) {
            if (part->enabled()) part->Draw(list, one);
        }
        for (const Drawable* drawable : parts.drawables) drawable->DrawOnCanvas(list, kWorldToScreen);
    }
    if (clip != Screen::kBounds) list.PopClip();
}

void Canvas::OnEnable() {
    const auto older = [this](const Ref<Canvas>& other) { return other->instanceId() > instanceId(); };
    // Keeps the list sorted by falling instance id, which the search relies on, so a canvas
    // enabled again returns to its old place among equals.
    gEnabled.insert(std::ranges::partition_point(gEnabled, older), this);
}

void Canvas::OnDisable() { std::erase(gEnabled, Ref<Canvas>(this)); }

}  // namespace gf
