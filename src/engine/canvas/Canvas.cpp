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

bool IsOutermost(const Ref<Canvas>& canvas) { return canvas && !canvas->box().Parent(); }

bool TakesPressAt(const ShownBox& shown, Vec2 point) {
    if (!shown.takesPointer || !shown.clip.Contains(point)) return false;
    const Rect bounds = shown.ScreenRect();
    if (bounds.width <= 0 || bounds.height <= 0 || !bounds.Contains(point)) return false;
    const Box::Parts& parts = shown.box->parts();
    const bool solid = std::ranges::any_of(parts.pointerHandlers, &Component::enabled) ||
                       std::ranges::any_of(parts.all, [](CanvasPart* p) { return p->enabled() && p->IsSolid(); });
    return solid && shown.box->lastRect().Contains(shown.box->FromScreen(point));
}

/// Stable, by order. The boxes of a canvas in front come as runs among those behind, so it sorts small keys and moves
/// each box once, where a merge of the boxes themselves moved them all several times a frame.
std::vector<ShownBox> InOrder(std::vector<ShownBox> shown) {
    if (std::ranges::is_sorted(shown, {}, &ShownBox::order)) return shown;
    static std::vector<uint64_t> keys;
    keys.clear();
    for (uint32_t i = 0; i < shown.size(); ++i) {
        const uint32_t order = static_cast<uint32_t>(shown[i].order) ^ 0x8000'0000u;  // So that below 0 comes first.
        keys.push_back(uint64_t{order} << 32 | i);
    }
    std::ranges::sort(keys);
    std::vector<ShownBox> sorted;
    sorted.reserve(shown.size());
    for (const uint64_t key : keys) sorted.push_back(shown[static_cast<uint32_t>(key)]);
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
        if (!parts.canvas->enabled()) return;
        own.order = parts.canvas->order;
        own.clip = Screen::kBounds;
    }
    if (const CanvasGroup* group = IfEnabled(parts.group)) {
        own.alpha *= Clamp01(group->alpha);
        own.takesPointer &= group->takesPointer;
    }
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
    gEnabled.insert(std::ranges::partition_point(gEnabled, older), this);
}

void Canvas::OnDisable() { std::erase(gEnabled, Ref<Canvas>(this)); }

}  // namespace gf
