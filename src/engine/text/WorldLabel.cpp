/*
 * Lays the text out lazily: the visibility test and drawing both go through Block(), which sets
 * the letters again only after the text, size, bold or align has changed. Colour, outline and unit
 * are applied while drawing, so changing them costs no new layout.
 */
#include "engine/text/WorldLabel.h"

namespace gf {

void WorldLabel::SetText(std::string text) {
    if (text != text_) setFor_.reset();
    text_ = std::move(text);
}

const TextBlock& WorldLabel::Block() const {
    const std::tuple wanted(size, bold, align);
    if (setFor_ != wanted) {
        setFor_ = wanted;
        static std::vector<Letter> letters;
        ParseRichText(text_, {.size = size, .bold = bold}, letters);
        block_.Set(letters, {.align = FractionOf(align).x});
    }
    return block_;
}

Affine WorldLabel::BlockToWorld(const Affine& toWorld) const {
    // With an align fraction of (0.5, 0.5), a 40 by 10 block at unit 0.1 has its top left corner
    // at (-2, 0.5) from the object.
    return toWorld * Affine{{unit, 0}, {0, unit}, (Vec2(0, 1) - FractionOf(align)) * Block().size() * unit};
}

bool WorldLabel::MayShowIn(const Rect& visible) const {
    if (text_.empty() || color.a <= 0) return false;
    const Vec2 extent = Block().size();
    return BlockToWorld(LocalToWorld()).Around({0, -extent.y, extent.x, extent.y}).Overlaps(visible);
}

void WorldLabel::Draw(DrawList& list, const WorldView& view) const {
    const TextBlock& block = Block();
    const Affine toWorld = LocalToWorld();
    const float atRest = glm::length(view.toScreen.yAxis) * unit;
    const float detail = DetailStep(atRest * std::max(1.f, glm::length(toWorld.yAxis)));
    block.Draw(list, view.toScreen * BlockToWorld(toWorld), detail, {color, outline, outlineColor});
}

}  // namespace gf
