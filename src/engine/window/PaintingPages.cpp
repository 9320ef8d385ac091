#include "engine/window/PaintingPages.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/window/Atlas.h"

namespace gf {
namespace {

constexpr size_t kMostPages = 4;

}  // namespace

std::optional<PaintingPages::Place> PaintingPages::TakeFrom(Page& page, glm::ivec2 size) {
    if (const auto same = std::ranges::find_if(page.given, [&](const Place& p) { return p.size == size; });
        same != page.given.end()) {
        const Place place = *same;
        page.given.erase(same);
        ++page.taken;
        return place;
    }
    const auto room = [&](const Shelf& shelf) {
        return shelf.height >= size.y && shelf.height <= size.y + size.y / 8 && shelf.filled + size.x <= kPageSize.x;
    };
    auto shelf = std::ranges::find_if(page.shelves, room);
    if (shelf == page.shelves.end()) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        if (top + size.y > kPageSize.y || size.x > kPageSize.x) return std::nullopt;
        shelf = page.shelves.insert(page.shelves.end(), {top, size.y});
    }
    const Place place{page.texture.get(), {shelf->filled, shelf->top}, size};
    shelf->filled += size.x;
    ++page.taken;
    return place;
}

std::optional<PaintingPages::Place> PaintingPages::Take(glm::ivec2 size, bool opaque) {
    for (size_t i = 0; i < kMostPages; ++i) {
        if (i == pages_.size()) {
            SDL_Texture* texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                     kPageSize.x, kPageSize.y);
            if (!texture) throw std::runtime_error(SDL_GetError());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            pages_.push_back({{texture, SDL_DestroyTexture}, {}, {}, 0, !opaque});
        }
        Page& page = pages_[i];
        // An empty page changes kind rather than another being made, since making and freeing such large textures
        // leaves the heap in pieces.
        if (page.taken == 0 && page.opaque != opaque) {
            page.opaque = opaque;
            if (opaque) {
                SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_NONE);
            } else {
                Atlas::BlendPremultiplied(*page.texture);
            }
        }
        if (page.opaque != opaque) continue;
        if (const auto place = TakeFrom(page, size)) return place;
    }
    return std::nullopt;
}

void PaintingPages::Give(const Place& place) {
    const auto page = std::ranges::find_if(pages_, [&](const Page& p) { return p.texture.get() == place.page; });
    if (page == pages_.end()) return;
    if (--page->taken > 0) return page->given.push_back(place);
    page->shelves.clear();
    page->given.clear();
}

}  // namespace gf
