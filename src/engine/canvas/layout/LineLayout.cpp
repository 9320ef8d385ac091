/*
 * Sizes and places children one after another along `axis_`. Preferred sizes are gathered first,
 * Fit turns them into final ones, and SlotsOf lines those up. Widths are always settled before
 * heights, because a child's preferred height depends on its width.
 */
#include "engine/canvas/layout/LineLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/canvas/layout/LayoutElement.h"

namespace gf {
namespace {

std::vector<float> PreferredWidths(const std::vector<Box*>& members) {
    std::vector<float> widths;
    for (Box* member : members) widths.push_back(member->PreferredWidth());
    return widths;
}

std::vector<float> PreferredHeights(const std::vector<Box*>& members, const std::vector<float>& widths) {
    std::vector<float> heights;
    for (size_t i = 0; i < members.size(); ++i) heights.push_back(members[i]->PreferredHeight(widths[i]));
    return heights;
}

float Limited(Box& member, int axis, float size) {
    const LayoutElement* element = IfEnabled(member.parts().element);
    return element ? element->Limit(axis, size) : size;
}

}  // namespace

float LineLayout::WidthOf(const Members& members) const { return Extent(PreferredWidths(members), 0); }

// Uses the widths that the members would really get in this width, so that wrapped text is
// measured at its true height.
float LineLayout::HeightOf(const Members& members, float width) const {
    return Extent(PreferredHeights(members, Fit(members, PreferredWidths(members), 0, width)), 1);
}

std::vector<Rect> LineLayout::SlotsOf(const Members& members, Vec2 room) const {
    const Sizes widths = Fit(members, PreferredWidths(members), 0, room.x);
    const Sizes heights = Fit(members, PreferredHeights(members, widths), 1, room.y);
    // When the members overrun the room this is negative, so a centered line sticks out equally at
    // both ends.
    float along = (room[axis_] - Extent(axis_ == 0 ? widths : heights, axis_)) * Leaning()[axis_];
    std::vector<Rect> slots;
    for (size_t i = 0; i < members.size(); ++i) {
        const Vec2 size(widths[i], heights[i]);
        // Aligns on both axes; the value along the line is then replaced by the running position.
        Vec2 corner = (room - size) * Leaning();
        corner[axis_] = along;
        along += size[axis_] + spacing;
        slots.push_back({corner.x, corner.y, size.x, size.y});
    }
    return slots;
}

// Sizes of 30 and 40 with a spacing of 10 give 80 along the line and 40 across it. The empty case
// must return first, as the count of gaps is unsigned.
float LineLayout::Extent(const Sizes& sizes, int axis) const {
    if (sizes.empty()) return 0;
    if (axis != axis_) return std::ranges::max(sizes);
    return std::accumulate(sizes.begin(), sizes.end(), spacing * (sizes.size() - 1));
}

// An explicit flex wins over `even`, which gives a share of 1 only to members with no fixed size.
float LineLayout::FlexOf(Box& member) const {
    const LayoutElement* element = IfEnabled(member.parts().element);
    if (element && element->flex > 0) return element->flex;
    return even && !member.FixedSize(axis_) ? 1 : 0;
}

LineLayout::Sizes LineLayout::Fit(const Members& members, Sizes sizes, int axis, float room) const {
    if (axis != axis_) {
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i]->FixedSize(axis)) continue;
            sizes[i] = Limited(*members[i], axis, members[i]->FitsContent(axis) ? std::min(sizes[i], room) : room);
        }
        return sizes;
    }

    // In a row that is too long, text gives way and wraps. A column that is too long just runs over.
    const auto givesWay = [axis](Box& member) { return axis == 0 && !member.FixedSize(axis); };
    float flexes = 0, yielding = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        flexes += FlexOf(*members[i]);
        // Flexible members count as nothing here, so the spare room is what the others and the
        // gaps leave.
        if (FlexOf(*members[i]) > 0) sizes[i] = 0;
        if (givesWay(*members[i])) yielding += sizes[i];
    }
    const float spare = room - Extent(sizes, axis);
    for (size_t i = 0; i < members.size(); ++i) {
        if (const float flex = FlexOf(*members[i]); flex > 0) {
            // With 60 to spare, flexes of 1 and 2 get 20 and 40. Limits apply afterwards, and the
            // other shares are not worked out again.
            sizes[i] = Limited(*members[i], axis, std::max(spare, 0.f) * flex / flexes);
        } else if (spare < 0 && yielding > 0 && givesWay(*members[i])) {
            // Two texts of 60 in a room of 90 lack 30 out of 120, so each shrinks to 0.75 of its
            // width, 45.
            sizes[i] = Limited(*members[i], axis, sizes[i] * Clamp01(1 + spare / yielding));
        }
    }
    return sizes;
}

}  // namespace gf
