#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/Screen.h"

namespace gf {

/// Maps one plane onto another.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    /// A placement in space as seen from the front.
    static Affine Flatten(const glm::mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Apply(inner.xAxis) - origin, Apply(inner.yAxis) - origin, Apply(inner.origin)};
    }
    /// The upright rectangle around the image of `rect`.
    Rect Around(const Rect& rect) const;
};

enum class Blend : uint8_t { Normal, Additive };

/// Corners run anticlockwise from the bottom left. Repeating one makes a triangle.
using Corners = std::array<Vec2, 4>;

class Painting;

struct Quad {
    /// Held by whoever drew it until the frame has been shown. Null for a painting.
    const Sprite* sprite;
    Corners screen;
    /// Within the sprite, from (0, 0), bottom left, to (1, 1).
    Corners source;
    Pixel tint;
    Blend blend;
    uint16_t clip;
    /// Shown in place of a sprite, and held as one is.
    const Painting* painting = nullptr;
};

/// One frame's picture, back to front: a render queue, which the renderer turns into batched draw calls.
class DrawList {
public:
    static constexpr Rect kWholeSprite{0, 0, 1, 1};

    /// What it draws on, from (0, 0): the screen, or a painting.
    explicit DrawList(const Rect& bounds = Screen::kBounds) : clips_{bounds} {}

    void Clear();

    /// Draws the `source` part of a sprite over `local`. What is off screen or fully clear is dropped.
    void Add(const Sprite& sprite, const Affine& toScreen, const Rect& local, Color tint,
             const Rect& source = kWholeSprite, Blend blend = Blend::Normal);
    void Add(const Sprite& sprite, const Corners& screen, const Corners& source, Color tint,
             Blend blend = Blend::Normal);
    /// Shows the `source` part of a painting, from (0, 0) to (1, 1) of its size.
    void Add(const Painting& painting, const Corners& screen, const Corners& source);

    /// Until the matching pop, draws only inside this rectangle and those pushed before.
    void PushClip(const Rect& screenRect);
    void PopClip();

    const std::vector<Quad>& quads() const { return quads_; }
    const Rect& ClipOf(const Quad& quad) const { return clips_[quad.clip]; }
    /// What it draws on.
    const Rect& area() const { return clips_.front(); }

    Color background = kBlack;
    /// What is drawn hides the background everywhere, so that filling it first would be wasted.
    bool backgroundHidden = false;

private:
    /// Hands on a quad of a tint that shows, unless it lies outside the clip.
    void Place(const Sprite& sprite, const Corners& screen, const Corners& source, Color tint, Blend blend);

    std::vector<Quad> quads_;
    std::vector<Rect> clips_;
    std::vector<uint16_t> clipStack_{0};
};

}  // namespace gf
