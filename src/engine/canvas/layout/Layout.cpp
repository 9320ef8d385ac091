/*
 * Does what all layouts share: it picks the children that take part, handles the padding and hands
 * out the slots. The measuring and the slots themselves come from the derived class, which sees
 * only the room inside the padding.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace gf {
namespace {

bool IsIgnored(Box& box) {
    const LayoutElement* element = IfEnabled(box.parts().element);
    return element && element->ignore;
}

}  // namespace

void Layout::Arrange() {
    for (const Ref<Box>& child : box().Children()) {
        // Clears the slot, so a child that has just become ignored doesn't keep its old one.
        if (IsIgnored(*child)) child->SetSlot(box(), std::nullopt);
    }
    const Members members = FindMembers();
    const std::vector<Rect> slots = SlotsOf(members, glm::max(box().lastRect().Size() - padding.Total(), 0.f));
    // SlotsOf must return one rect for each member, in the same order.
    for (size_t i = 0; i < members.size(); ++i) {
        const Rect& slot = slots[i];
        members[i]->SetSlot(box(), Rect{slot.x + padding.left, slot.y + padding.top, slot.width, slot.height});
    }
}

uint64_t Layout::LayoutFingerprint() const {
    return Fingerprint(padding.left, padding.top, padding.right, padding.bottom, align);
}

// Measured afresh on each call while enabled. Once disabled, it keeps giving the last size.
float Layout::ContentWidth() {
    if (enabled() || !measured_.width) measured_.width = WidthOf(FindMembers()) + padding.Total().x;
    return *measured_.width;
}

float Layout::ContentHeight(float width) {
    if (enabled() || !measured_.height) {
        measured_.height = HeightOf(FindMembers(), std::max(width - padding.Total().x, 0.f)) + padding.Total().y;
    }
    return *measured_.height;
}

Layout::Members Layout::FindMembers() const {
    Members members;
    for (const Ref<Box>& child : box().Children()) {
        if (!IsIgnored(*child)) members.push_back(child.Get());
    }
    return members;
}

}  // namespace gf
