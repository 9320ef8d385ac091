#include "engine/text/WorldLabel.h"

namespace gf {

void WorldLabel::SetText(std::string text) {
    if (text != text_) setFor_.reset();
    text_ = std::move(text);
}

const TextBlock& WorldLabel::Block() const {
    const std::tuple wanted(size, bold, align);
    if (std::exchange(setFor_, wanted) != wanted) {
        block_ = TextBlock(ParseRichText(text_, {.size = size, .bold = bold}), {.align = FractionOf(align).x});
    }
    return block_;
}

Affine WorldLabel::BlockToWorld() const {
    return LocalToWorld() * Affine{{unit, 0}, {0, unit}, (Vec2(0, 1) - FractionOf(align)) * Block().size() * unit};
}

bool WorldLabel::MayShowIn(const Rect& visible) const {
    if (text_.empty() || color.a <= 0) return false;
    const Vec2 extent = Block().size();
    return BlockToWorld().Around({0, -extent.y, extent.x, extent.y}).Overlaps(visible);
}

void WorldLabel::Draw(DrawList& list, const WorldView& view) const {
    const float atRest = glm::length(view.toScreen.yAxis) * unit;
    const float detail = DetailStep(atRest * std::max(1.f, glm::length(LocalToWorld().yAxis)));
    Block().Draw(list, view.toScreen * BlockToWorld(), detail, {color, outline, outlineColor});
}

}  // namespace gf
