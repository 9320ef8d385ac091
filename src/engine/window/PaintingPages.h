#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

/// Room for paintings on a few textures that can be drawn on (render targets, each an atlas), so that many paintings
/// cost one draw call. Each page is
/// cut into shelves, and a place given back goes to the next painting of about its size; an empty page starts afresh.
/// A page is only as tall as the paintings shown at once need, since it is resident memory whether used or not. A
/// texture cannot grow, so a page that grows is made anew, and what was on it is lost and has to be painted again.
/// Opaque paintings have pages of their own, which are drawn without blending.
class PaintingPages {
public:
    static constexpr glm::ivec2 kMostSize{2048, 1024};

    struct Place {
        SDL_Texture* page;
        glm::ivec2 corner, size;
        glm::ivec2 pageSize;
        /// Which making of the page it is on.
        uint64_t made;
    };

    explicit PaintingPages(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// None when no page has room: then `Grow`.
    std::optional<Place> Take(glm::ivec2 size, bool opaque);
    /// Makes room for `area` texels more of that kind, in places no taller than `tallest`, by making a page taller or
    /// making another. False when every page is as large as it may be.
    bool Grow(int64_t area, int tallest, bool opaque);
    /// Whether the place is still on its page, which it is not once the page has grown.
    bool Holds(const Place& place) const;
    void Give(const Place& place);
    size_t bytes() const;

private:
    struct Shelf {
        int top, height, filled = 0;
    };
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        glm::ivec2 size;
        uint64_t made;
        bool opaque;
        std::vector<Shelf> shelves;
        std::vector<Place> given;
        int taken = 0;
        /// Of the places taken.
        int64_t area = 0;
    };

    std::optional<Place> TakeFrom(Page& page, glm::ivec2 size);
    void Make(Page& page, glm::ivec2 size, bool opaque);
    static void SetKind(Page& page, bool opaque);

    SDL_Renderer& renderer_;
    std::vector<Page> pages_;
    uint64_t makings_ = 0;
};

}  // namespace gf
