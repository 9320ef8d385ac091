/*
 * Measures and places equal cells, with every method taking its column count from the same rules.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace gf {

float GridLayout::WidthOf(const Members& members) const {
    return Span(columns > 0 ? columns : static_cast<int>(members.size()), 0);
}

float GridLayout::HeightOf(const Members& members, float width) const {
    return Span(CeilToInt(static_cast<float>(members.size()) / ColumnsIn(width)), 1);
}

std::vector<Rect> GridLayout::SlotsOf(const Members& members, Vec2 room) const {
    const int across = ColumnsIn(room.x);
    const Vec2 first = (room - Vec2(Span(across, 0), HeightOf(members, room.x))) * Leaning();
    std::vector<Rect> slots;
    for (int i = 0; i < std::ssize(members); ++i) {
        const Vec2 corner = first + Vec2(i % across, i / across) * (cell + spacing);
        slots.push_back({corner.x, corner.y, cell.x, cell.y});
    }
    return slots;
}

// The slack keeps rounding from losing a column that just fits. Cells of 40 with gaps of 10 in a
// width of 140 give 150.01 / 50, so 3.
int GridLayout::ColumnsIn(float width) const {
    constexpr float kSlack = 0.01f;
    return columns > 0 ? columns : std::max(1, FloorToInt((width + spacing.x + kSlack) / (cell.x + spacing.x)));
}

}  // namespace gf
