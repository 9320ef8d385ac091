#pragma once

#include "engine/canvas/layout/Layout.h"

namespace gf {

/// A row or a column. Along it, each child has its preferred size or its `flex` share of what is left; across it, a
/// child with no size of its own fills.
class LineLayout : public Layout {
public:
    float spacing = 0;
    /// Children with no size of their own share the room equally.
    bool even = false;

    FIELDS_WITH_BASE(Layout, spacing, even)

    uint64_t LayoutFingerprint() const override { return Fingerprint(Layout::LayoutFingerprint(), spacing, even); }

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

    float WidthOf(const Members& members) const override;
    float HeightOf(const Members& members, float width) const override;
    std::vector<Rect> SlotsOf(const Members& members, Vec2 room) const override;

private:
    using Sizes = std::vector<float>;

    float Extent(const Sizes& sizes, int axis) const;
    float FlexOf(Box& member) const;
    /// Turns preferred sizes into those that the members get.
    Sizes Fit(const Members& members, Sizes sizes, int axis, float room) const;

    int axis_;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) { align = Align::top; }
};

}  // namespace gf
