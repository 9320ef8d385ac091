/*
 * Declares a layout of equal cells, whose column count is fixed or found from the width.
 */
#pragma once

#include "engine/canvas/layout/Layout.h"

namespace gf {

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
public:
    GridLayout() { align = Align::top; }

    Vec2 cell{40};
    Vec2 spacing{0};
    /// 0 takes as many as fit.
    int columns = 0;

    FIELDS_WITH_BASE(Layout, cell, spacing, columns)

    uint64_t LayoutFingerprint() const override {
        return Fingerprint(Layout::LayoutFingerprint(), cell.x, cell.y, spacing.x, spacing.y, columns);
    }

protected:
    float WidthOf(const Members& members) const override;
    float HeightOf(const Members& members, float width) const override;
    std::vector<Rect> SlotsOf(const Members& members, Vec2 room) const override;

private:
    // At least 1 even when a cell is wider than the room.
    int ColumnsIn(float width) const;
    // Gaps lie only between cells: 3 cells of 40 with gaps of 10 span 140.
    float Span(int cells, int axis) const { return cells > 0 ? cells * cell[axis] + (cells - 1) * spacing[axis] : 0; }
};

}  // namespace gf
