#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

/// Room for paintings on a few large textures that can be drawn on, so that many paintings cost one draw call. Each
/// page is cut into shelves, and a place given back goes to the next painting of its size; an empty page starts afresh.
/// Opaque paintings have pages of their own, which are drawn without blending.
class PaintingPages {
public:
    static constexpr glm::ivec2 kPageSize{2048, 1024};

    struct Place {
        SDL_Texture* page;
        glm::ivec2 corner, size;
    };

    explicit PaintingPages(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// None when every page is full.
    std::optional<Place> Take(glm::ivec2 size, bool opaque);
    void Give(const Place& place);

private:
    struct Shelf {
        int top, height, filled = 0;
    };
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        std::vector<Shelf> shelves;
        std::vector<Place> given;
        int taken = 0;
        bool opaque;
    };

    std::optional<Place> TakeFrom(Page& page, glm::ivec2 size);

    SDL_Renderer& renderer_;
    std::vector<Page> pages_;
};

}  // namespace gf
