#pragma once

#include "engine/canvas/CanvasPart.h"

namespace gf {

/// Places the boxes of its object's active children. Disabled, it leaves them where they are.
class Layout : public CanvasPart {
public:
    Insets padding;
    /// Where the children lie when they leave room.
    Align align = Align::center;

    FIELDS(padding, align)

    // For the canvas.
    void Arrange();
    uint64_t LayoutFingerprint() const override;
    float ContentWidth() final;
    float ContentHeight(float width) final;

protected:
    using Members = std::vector<Box*>;

    // Sizes and slots leave out the padding. Slots are from the top left corner, with y down.
    virtual float WidthOf(const Members& members) const = 0;
    virtual float HeightOf(const Members& members, float width) const = 0;
    virtual std::vector<Rect> SlotsOf(const Members& members, Vec2 room) const = 0;

    /// `align` as fractions from the top left corner.
    Vec2 Leaning() const { return {FractionOf(align).x, 1 - FractionOf(align).y}; }

private:
    Members FindMembers() const;

    OwnSize measured_;
};

}  // namespace gf
