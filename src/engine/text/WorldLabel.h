#pragma once

#include "engine/canvas/Align.h"
#include "engine/draw/Drawable.h"
#include "engine/text/TextBlock.h"

namespace gf {

/// Rich text in the world. It breaks only at line feeds.
class WorldLabel final : public Drawable {
public:
    WorldLabel() { layer = DrawLayer::overhead; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    float size = 10;
    /// World units to one unit of `size`, of `outline` and of a size tag.
    float unit = 0.1f;
    Color color = kWhite;
    bool bold = false;
    /// The point of the text that lies at its object.
    Align align = Align::center;
    float outline = 0;
    Color outlineColor = kBlack;

    FIELDS_WITH_BASE(Drawable, text_, size, unit, color, bold, align, outline, outlineColor)

protected:
    bool MayShowIn(const Rect& visible) const override;
    void Draw(DrawList& list, const WorldView& view) const override;
    size_t Footprint() const override { return sizeof(*this); }
    void FetchParts() const override { block_.FetchStamps(); }

private:
    const TextBlock& Block() const;
    Affine BlockToWorld(const Affine& toWorld) const;

    std::string text_;
    mutable TextBlock block_;
    mutable std::optional<std::tuple<float, bool, Align>> setFor_;
};

}  // namespace gf
