#include "engine/window/Renderer.h"

#include <SDL.h>

namespace gf {
namespace {

constexpr int kMostHalvings = 4;

/// How often the sprite can be halved and still have about a pixel for each that it covers.
int Halvings(const Quad& quad, float pixelsPerUnit) {
    if (quad.sprite->texture().IsMadeInMemory()) return 0;  // Those are made at the size that they need.
    const Vec2 size = quad.sprite->area().Size();
    float zoom = 0;
    for (const int corner : {1, 3}) {
        const float source = glm::length((quad.source[corner] - quad.source[0]) * size);
        if (source > 0) zoom = std::max(zoom, Distance(quad.screen[corner], quad.screen[0]) * pixelsPerUnit / source);
    }
    int halvings = 0;
    for (; zoom > 0 && zoom < 0.51f && halvings < kMostHalvings; zoom *= 2) ++halvings;
    return halvings;
}

/// With colour multiplied by alpha, adding light is the same blend with an alpha of 0.
Pixel VertexColor(const Quad& quad) {
    const auto faded = [&](uint8_t channel) { return static_cast<uint8_t>(channel * quad.tint.a / 255); };
    return {faded(quad.tint.r), faded(quad.tint.g), faded(quad.tint.b),
            quad.blend == Blend::Additive ? uint8_t{0} : quad.tint.a};
}

}  // namespace

Vec2 Renderer::ToPixels(Vec2 screenPoint) const {
    const Vec2 share = screenPoint / Screen::kBounds.Size();
    return viewport_.Min() + Vec2(share.x, 1 - share.y) * viewport_.Size();
}

void Renderer::SetClip(const Rect& screenRect) {
    Flush();
    const glm::ivec2 topLeft = glm::round(ToPixels({screenRect.x, screenRect.Max().y}));
    const glm::ivec2 bottomRight = glm::round(ToPixels({screenRect.Max().x, screenRect.y}));
    const SDL_Rect clip{topLeft.x, topLeft.y, std::max(1, bottomRight.x - topLeft.x),
                        std::max(1, bottomRight.y - topLeft.y)};
    SDL_RenderSetClipRect(&target_, &clip);
}

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
    viewport_ = viewport;
    drawCalls_ = 0;
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    Rect clip = Screen::kBounds;
    SetClip(clip);
    const Pixel background = Pixel::From(list.background);
    SDL_SetRenderDrawColor(&target_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(&target_, nullptr);

    for (const Quad& quad : list.quads()) {
        if (list.ClipOf(quad) != clip) SetClip(clip = list.ClipOf(quad));
        Append(quad);
    }
    Flush();
    SDL_RenderSetClipRect(&target_, nullptr);
    atlas_.EndFrame();
}

void Renderer::Append(const Quad& quad) {
    const int halvings = Halvings(quad, viewport_.width / Screen::kWidth);
    const Atlas::Place* place = atlas_.Find(*quad.sprite, halvings);
    if (!place) {
        Flush();
        atlas_.Clear();
        place = atlas_.Find(*quad.sprite, halvings);
    }
    if (place->page != page_) Flush();
    page_ = place->page;

    const int first = static_cast<int>(vertices_.size());
    const Pixel color = VertexColor(quad);
    for (size_t i = 0; i < quad.screen.size(); ++i) {
        const Vec2 fromTop(quad.source[i].x, 1 - quad.source[i].y);
        vertices_.push_back({ToPixels(quad.screen[i]), place->area.Min() + fromTop * place->area.Size(), color});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void Renderer::Flush() {
    if (vertices_.empty()) return;
    const Vertex& first = vertices_.front();
    SDL_RenderGeometryRaw(&target_, page_, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.source.x,
                          sizeof(Vertex), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace gf
