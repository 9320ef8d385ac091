/*
 * Computes where boxes on a canvas lie and moves their objects there. LayOutNow starts at the
 * topmost box: NoteChanges climbs from the children up and drops outdated measurements, then
 * PlaceTree goes down, placing each box within its parent and arranging its layout before its
 * children. rect() is the short way in between, which places just the ancestors and the box
 * itself. Both ways share Place, which also takes over moves that others made to the object.
 */
#include "engine/canvas/Box.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/WorldCanvas.h"
#include "engine/canvas/layout/FitContent.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace gf {
namespace {

// Centred on the origin; the outer rectangle of a box that has a canvas and no parent box.
constexpr Rect kScreenRoom{-Screen::kWidth / 2, -Screen::kHeight / 2, Screen::kWidth, Screen::kHeight};
/// A resize callback may change the layout again; two that keep answering each other go on in the next frame.
constexpr int kMostRounds = 4;

template <class T>
void Note(T*& place, Component* component) {
    // A component of another type leaves `place` alone, so one component can be offered to every
    // place in turn.
    if (T* found = dynamic_cast<T*>(component)) place = found;
}

}  // namespace

void Codec<OwnSize>::Read(OwnSize& size, const Value& value, const ReadContext&) {
    if (value.IsList() && value.items().size() != 2) value.Fail("expected a width and a height");
    // A single value serves for both axes.
    for (const int axis : {0, 1}) ReadValue(size[axis], value.IsList() ? value.items()[axis] : value);
}

void Codec<Ref<Box>>::Read(Ref<Box>& target, const Value& value, const ReadContext& context) {
    const auto object = FromValue<Ref<Object>>(value, context);
    // The target is given as an object, which gets a box if it has none.
    target = object ? object->GetOrAdd<Box>() : nullptr;
}

void Codec<Ref<Box>>::Relink(Ref<Box>& target, const ObjectLinks& links) {
    if (target) target = dynamic_cast<Box*>(links.CopyOf(target.Get()));
}

const Rect& Box::rect() {
    Box* parent = Parent();
    // Ancestors come first, because Place reads the parent's rect_ as it stands.
    if (parent) parent->rect();
    Place(parent);
    return rect_;
}

Vec2 Box::sizeDelta() const {
    // An axis without a size of its own fills its area less the margins, so margins of 10 and 20
    // read as -30.
    return {ownSize.width.value_or(-margin.Total().x), ownSize.height.value_or(-margin.Total().y)};
}

void Box::SetSizeDelta(Vec2 delta) {
    // Growth is shared out around the pivot so that the pivot stays where it is. With the pivot at
    // 0.25 and margins of 10 and 10, going from -20 to 0 is a growth of 20: 5 comes off the left
    // margin and 15 off the right, which leaves 5 and -5.
    const Vec2 growth = delta - sizeDelta(), before = growth * pivot(), after = growth - before;
    if (ownSize.width) {
        ownSize.width = delta.x;
    } else {
        margin.left -= before.x;
        margin.right -= after.x;
    }
    if (ownSize.height) {
        ownSize.height = delta.y;
    } else {
        margin.bottom -= before.y;
        margin.top -= after.y;
    }
}

Vec2 Box::anchoredPosition() {
    // Placing first takes in a move made directly on the object, which would otherwise be missing
    // from the offset.
    rect();
    return slot_ ? slotOffset_ : offset_;
}

void Box::SetAnchoredPosition(Vec2 position) {
    // Needed before the offset is set: it brings placed_ in line with the object. Otherwise the
    // Place below could take an earlier move of the object for a new one and overwrite the offset
    // just given.
    rect();
    (slot_ ? slotOffset_ : offset_) = position;
    Place(Parent());
}

Rect Box::ScreenRect() {
    const Rect local = rect();
    return (Canvas::kWorldToScreen * Affine::Flatten(object().WorldMatrix())).Around(local);
}

Vec2 Box::FromScreen(Vec2 screenPoint) {
    rect();
    return Vec2(object().ToLocal(Vec3(screenPoint - Canvas::kWorldToScreen.origin, 0)));
}

void Box::MoveToScreen(Vec2 screenPoint) {
    rect();
    // The next Place finds the object away from placed_ and keeps the difference as its offset, so
    // the box does not spring back.
    object().SetPosition(Vec3(screenPoint - Canvas::kWorldToScreen.origin, 0));
}

void Box::LayOutNow() {
    if (Box* parent = Parent()) return parent->LayOutNow();
    // A callback may destroy this very box, hence IsAlive before each round.
    for (int round = 0; round < kMostRounds && IsAlive(); ++round) {
        std::vector<Ref<Box>> resized;
        NoteChanges();
        PlaceTree(nullptr, resized);
        if (resized.empty()) return;
        // Callbacks wait until the walk is over, since they may change the tree. A box that an
        // earlier callback destroyed is skipped through its Ref, and the action is copied so that
        // it outlives a change to onResized while it runs.
        for (const Ref<Box>& box : resized) {
            if (const auto action = box ? box->onResized : nullptr) RunLogged(action);
        }
    }
}

Box* Box::Parent() {
    const Ref<Object> parent = object().parent();
    if (!parent) return nullptr;
    // The box found last time stays the first on that object that is not being destroyed: any added since come after.
    if (Box* box = parentBox_.Get(); box && &box->object() == parent.Get() && !box->IsDoomed()) return box;
    // Whether there is a box or a canvas above changes only with the components on the way up, or with the way.
    const uint64_t lineage = parent->LineageFingerprint();
    if (lineageWithoutBox_ == lineage) return nullptr;
    parentBox_ = parent->Get<Box>();
    // Below a canvas an object without a box gets one, so the chain of boxes has no gap on the way
    // up.
    if (!parentBox_ && (parent->GetInParents<Canvas>() || parent->GetInParents<WorldCanvas>())) {
        parentBox_ = parent->Add<Box>();
    }
    // Remembers only a failed search; the test above then spares the climb until the lineage
    // changes.
    lineageWithoutBox_ = parentBox_ ? std::nullopt : std::optional(lineage);
    return parentBox_.Get();
}

const std::vector<Ref<Box>>& Box::Children() {
    if (childrenKnown_) return children_;
    children_.clear();
    for (const auto& child : object().children()) {
        // Children that are switched off get no place, and the others are given a box if they lack
        // one.
        if (child->IsActiveSelf()) children_.push_back(child->GetOrAdd<Box>());
    }
    childrenKnown_ = IsActiveAndEnabled();  // Otherwise it would not hear of changes.
    childrenChanged_ = true;
    return children_;
}

const Box::Parts& Box::parts() {
    const uint32_t present = object().componentChanges();
    // The list holds raw pointers, so it is built anew as soon as the object's components change.
    // Switching a component on or off is not part of this test, which is why users of a part go
    // through IfEnabled.
    if (std::exchange(partsFor_, present) == present && partsKnown_) return parts_;
    partsKnown_ = true;
    parts_ = {};
    for (const auto& owned : object().components()) {
        Component* component = owned.get();
        if (component == this) continue;
        if (dynamic_cast<PointerHandler*>(component)) parts_.pointerHandlers.push_back(component);
        if (auto* drawable = dynamic_cast<Drawable*>(component)) parts_.drawables.push_back(drawable);
        auto* part = dynamic_cast<CanvasPart*>(component);
        if (!part) continue;
        parts_.all.push_back(part);
        Note(parts_.canvas, part);
        Note(parts_.group, part);
        Note(parts_.mask, part);
        Note(parts_.layout, part);
        Note(parts_.element, part);
        Note(parts_.fit, part);
    }
    return parts_;
}

// A layout element's preferred size comes first, where a negative one means no preference; then
// fitting the content, which leaves the size open; then the box's own size.
std::optional<float> Box::FixedSize(int axis) {
    if (const LayoutElement* element = IfEnabled(parts().element); element && element->Preferred()[axis] >= 0) {
        return element->Preferred()[axis];
    }
    return FitsContent(axis) ? std::nullopt : ownSize[axis];
}

bool Box::FitsContent(int axis) {
    const FitContent* fit = IfEnabled(parts().fit);
    return fit && (axis == 0 ? fit->width : fit->height);
}

float Box::PreferredWidth() {
    if (!preferredWidth_) preferredWidth_ = Measure(0, 0);
    return *preferredWidth_;
}

float Box::PreferredHeight(float width) {
    // Height can depend on width, as with wrapped text, so the result is kept together with the
    // width it was measured for. A different width measures again.
    if (std::exchange(preferredHeightFor_, width) != width || !preferredHeight_) preferredHeight_ = Measure(1, width);
    return *preferredHeight_;
}

float Box::Measure(int axis, float width) {
    const std::optional<float> fixed = FixedSize(axis);
    float size = fixed.value_or(0);
    for (CanvasPart* part : parts().all) {
        // The largest content wins: parts of 80 and 120 give 120. A fixed size skips the content,
        // but the element's limit below still applies to it.
        if (!fixed) size = std::max(size, axis == 0 ? part->ContentWidth() : part->ContentHeight(width));
    }
    const LayoutElement* element = IfEnabled(parts_.element);
    return element ? element->Limit(axis, size) : size;
}

void Box::SetSlot(const Box& parent, std::optional<Rect> slot) {
    if (!slot && !slot_) return;
    // The giver is remembered so that Place can drop the slot once the box has another parent.
    slot_ = slot;
    slotGiver_ = parent.instanceId();
    slotOffset_ = Vec2(0);
    // Makes the object's present position count as already placed. Otherwise the next Place would
    // take the distance from the old spot to the new slot for a move and keep it as an offset.
    placed_ = Vec2(object().localPosition());
}

void Box::OnEnable() {
    childrenKnown_ = false;
    fingerprint_ = 0;
}

void Box::OnDisable() {
    childrenKnown_ = false;
    if (!IsDoomed() || !object().parent()) return;
    // The parent's list would otherwise go on naming a box that is being destroyed.
    if (const Ref<Box> parent = object().parent()->Get<Box>()) parent->childrenKnown_ = false;
}

// Returns whether the parent has to reckon with a change here. A change below passes through a box
// only if that box has a layout or its own fingerprint changed too.
bool Box::NoteChanges() {
    bool below = false;
    // `|=` calls every child even when one has already reported a change, so each of them drops
    // its own measurements.
    for (const Ref<Box>& child : Children()) below |= child->NoteChanges();
    // Read after Children(), which sets the flag when it rebuilds the list.
    below |= std::exchange(childrenChanged_, false);

    uint64_t fingerprint = Fingerprint(ownSize.width.value_or(-1), ownSize.height.value_or(-1));
    for (const CanvasPart* part : parts().all) {
        // The id makes a replaced part count as a change, even when its settings are the same.
        fingerprint = Fingerprint(fingerprint, part->instanceId(), part->enabled(), part->LayoutFingerprint());
    }
    if (std::exchange(fingerprint_, fingerprint) == fingerprint && !(below && parts_.layout)) return false;
    preferredWidth_ = preferredHeight_ = std::nullopt;
    needsArranging_ = true;
    return true;
}

void Box::Place(const Box* parent) {
    if (slot_ && (!parent || parent->instanceId() != slotGiver_)) slot_.reset();
    const Rect outer = parent ? parent->rect_ : parts().canvas ? kScreenRoom : Rect{};
    Vec2 size, corner;
    if (slot_) {
        size = slot_->Size();
        // Slots count y downward from the parent's top, rectangles upward. With a top at 50, a
        // slot at y 10 and 20 high has its corner at 50 - 30 = 20, so its upper edge is at 40.
        corner = {outer.x + slot_->x, outer.Max().y - slot_->Max().y};
    } else {
        // `area` is a fraction of the parent. For a parent from -100 to 100, an area from 0.5 to 1
        // spans 0 to 100, and margins of 10 leave 10 to 90. A centred box 50 wide then starts at
        // 10 + 0.5 * 30 = 25.
        const Vec2 low = outer.Min() + area.Min() * outer.Size(), extent = area.Size() * outer.Size();
        const Rect room = margin.Within({low.x, low.y, extent.x, extent.y});
        // Width is settled before height, which may be measured for it. Margins larger than the
        // area give 0, not a negative size.
        size.x = FitsContent(0) ? PreferredWidth() : ownSize.width.value_or(std::max(room.width, 0.f));
        size.y = FitsContent(1) ? PreferredHeight(size.x) : ownSize.height.value_or(std::max(room.height, 0.f));
        corner = room.Min() + FractionOf(at) * (room.Size() - size);
    }
    const Vec2 toPivot = pivot() * size;
    // Kept relative to the pivot, where the object's own position lies: 80 by 20 with a central
    // pivot is (-40, -10, 80, 20).
    rect_ = {-toPivot.x, -toPivot.y, size.x, size.y};
    // With neither parent nor canvas there is nothing to rest against, so the object keeps its
    // position.
    if (!parent && !parts().canvas) return;

    const Vec3 local = object().localPosition();
    const Vec2 resting = corner + toPivot;
    Vec2& offset = slot_ ? slotOffset_ : offset_;
    // A position other than the one last set here means that something else moved the object, and
    // that move becomes the offset. If it rested at 100 and was moved to 130, the offset is 30;
    // when the resting place later shifts to 150, the box goes to 180.
    if (Vec2(local) != placed_) offset = Vec2(local) - resting;
    placed_ = resting + offset;
    object().SetLocalPosition(Vec3(placed_, local.z));
}

void Box::PlaceTree(const Box* parent, std::vector<Ref<Box>>& resized) {
    Place(parent);
    // A new size calls for arranging even if no fingerprint changed, as when only the parent grew.
    if (std::exchange(laidOutSize_, rect_.Size()) != rect_.Size()) {
        needsArranging_ = true;
        if (onResized) resized.push_back(this);
    }
    if (std::exchange(needsArranging_, false)) {
        // Runs after this box has its size and before the children are placed, so a slot given
        // meanwhile counts in the same walk.
        if (Layout* layout = IfEnabled(parts().layout)) layout->Arrange();
    }
    for (const Ref<Box>& child : Children()) child->PlaceTree(this, resized);
}

}  // namespace gf
