#include "engine/draw/DrawList.h"

#include "engine/draw/Painting.h"

namespace gf {
namespace {

Corners CornersOf(const Rect& rect, const Affine& map = {}) {
    const Vec2 first = map.Apply(rect.Min()), across = map.xAxis * rect.width, up = map.yAxis * rect.height;
    return {first, first + across, first + across + up, first + up};
}

Rect BoundsOf(const Corners& c) {
    const Vec2 low = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const Vec2 high = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Rect Affine::Around(const Rect& rect) const { return BoundsOf(CornersOf(rect, *this)); }

void DrawList::Clear() {
    quads_.clear();
    clips_.resize(1);
    clipStack_.resize(1);
    background = kBlack;
    backgroundHidden = false;
}

// Runs for every quad of every frame, in each of the calls below: a call of its own would hand the corners over
// through memory, and reading them back so soon after they were written waits for the writes.
[[gnu::always_inline]] inline void DrawList::Place(const Sprite& sprite, const Corners& screen, const Corners& source,
                                                   Color tint, Blend blend) {
    const uint16_t clip = clipStack_.back();
    if (!BoundsOf(screen).Overlaps(clips_[clip])) return;
    const Corners at = screen, from = source;
    const Pixel pixel = Pixel::From(tint);
    Quad& quad = quads_.emplace_back();
    quad.sprite = &sprite;
    quad.screen = at;
    quad.source = from;
    quad.tint = pixel;
    quad.blend = blend;
    quad.clip = clip;
}

void DrawList::Add(const Sprite& sprite, const Affine& toScreen, const Rect& local, Color tint, const Rect& source,
                   Blend blend) {
    if (tint.a <= 0) return;
    // The whole sprite, which nearly every quad shows, has corners that need no working out.
    static constexpr Corners kWholeCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Place(sprite, CornersOf(local, toScreen), &source == &kWholeSprite ? kWholeCorners : CornersOf(source), tint,
          blend);
}

void DrawList::Add(const Sprite& sprite, const Corners& screen, const Corners& source, Color tint, Blend blend) {
    if (tint.a > 0) Place(sprite, screen, source, tint, blend);
}

void DrawList::Add(const Painting& painting, const Corners& screen, const Corners& source) {
    if (!BoundsOf(screen).Overlaps(clips_[clipStack_.back()])) return;
    quads_.push_back({nullptr, screen, source, Pixel::From(kWhite), Blend::Normal, clipStack_.back(), &painting});
}

void DrawList::PushClip(const Rect& screenRect) {
    clips_.push_back(screenRect.Intersection(clips_[clipStack_.back()]));
    clipStack_.push_back(static_cast<uint16_t>(clips_.size() - 1));
}

void DrawList::PopClip() { clipStack_.pop_back(); }

}  // namespace gf
