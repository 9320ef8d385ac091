/*
 * Hands out rectangles on up to four render target textures, packing them left to right on shelves
 * stacked from the top. A caller tries Take first and, when that gives nothing, adds up what it
 * lacked, calls Grow and takes again. Each making of a texture has its own number, which every
 * place carries, so that Holds and Give can tell a place on the present texture from one lost when
 * its page was remade.
 */
#include "engine/window/PaintingPages.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/window/Atlas.h"

namespace gf {
namespace {

constexpr size_t kMostPages = 4;
/// Pages grow by whole steps of rows, and shelves by a few, so that places of a texel more or less fit each other.
constexpr int kPageRows = 32, kShelfRows = 4;

constexpr int RoundUp(int64_t value, int step) { return static_cast<int>((value + step - 1) / step * step); }

/// A place given back fits a painting no larger and not much smaller.
bool Fits(glm::ivec2 room, glm::ivec2 size) {
    // For a size of 100 by 40 this accepts up to 112 by 45. Below 8 texels the eighth is 0, so
    // that side must match exactly.
    return glm::all(glm::greaterThanEqual(room, size)) && glm::all(glm::lessThanEqual(room, size + size / 8));
}

}  // namespace

std::optional<PaintingPages::Place> PaintingPages::TakeFrom(Page& page, glm::ivec2 size) {
    std::optional<Place> place;
    if (const auto same = std::ranges::find_if(page.given, [&](const Place& p) { return Fits(p.size, size); });
        same != page.given.end()) {
        // The place keeps its own size, which may be a little larger than was asked for.
        place = *same;
        page.given.erase(same);
    } else {
        const auto room = [&](const Shelf& shelf) {
            return Fits({size.x, shelf.height}, size) && shelf.filled + size.x <= page.size.x;
        };
        auto shelf = std::ranges::find_if(page.shelves, room);
        if (shelf == page.shelves.end()) {
            const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
            const int height = RoundUp(size.y, kShelfRows);
            if (top + height > page.size.y || size.x > page.size.x) return std::nullopt;
            shelf = page.shelves.insert(page.shelves.end(), {top, height});
        }
        place = Place{page.texture.get(), {shelf->filled, shelf->top}, size, page.size, page.made};
        shelf->filled += size.x;
    }
    ++page.taken;
    // Counts the size of the place, not the size asked for, so that Give takes off exactly what
    // was added.
    page.area += int64_t{place->size.x} * place->size.y;
    return place;
}

void PaintingPages::SetKind(Page& page, bool opaque) {
    page.opaque = opaque;
    if (opaque) {
        SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_NONE);
    } else {
        Atlas::BlendPremultiplied(*page.texture);
    }
}

std::optional<PaintingPages::Place> PaintingPages::Take(glm::ivec2 size, bool opaque) {
    for (Page& page : pages_) {
        // An empty page changes kind rather than another being made.
        if (page.taken == 0 && page.opaque != opaque) SetKind(page, opaque);
        if (page.opaque != opaque) continue;
        if (const auto place = TakeFrom(page, size)) return place;
    }
    return std::nullopt;
}

void PaintingPages::Make(Page& page, glm::ivec2 size, bool opaque) {
    page.texture.reset();  // Before the new one is made, so that the two are never held at once.
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The assignment also empties the shelves, the places given back and both counts; the new
    // number makes every earlier place stale.
    page = {{texture, SDL_DestroyTexture}, size, ++makings_, opaque};
    SetKind(page, opaque);
}

bool PaintingPages::Grow(int64_t area, int tallest, bool opaque) {
    // The area in full rows, plus one tallest shelf for what packing wastes: 300000 texels with a
    // tallest of 150 give 146 + 152 = 298, rounded up to 320.
    const auto rowsFor = [&](int64_t texels) {
        return std::clamp(RoundUp(texels / kMostSize.x + RoundUp(tallest, kShelfRows), kPageRows), kPageRows,
                          kMostSize.y);
    };
    for (Page& page : pages_) {
        if (page.opaque != opaque || page.size.y >= kMostSize.y) continue;
        // What was on the page has to fit again too, hence its own area is added. Heights are
        // multiples of kPageRows, so a step more never passes the greatest height.
        Make(page, {kMostSize.x, std::max(rowsFor(page.area + area), page.size.y + kPageRows)}, opaque);
        return true;
    }
    if (pages_.size() == kMostPages) return false;
    Make(pages_.emplace_back(), {kMostSize.x, rowsFor(area)}, opaque);
    return true;
}

size_t PaintingPages::bytes() const {
    size_t bytes = 0;
    for (const Page& page : pages_) bytes += size_t{4} * page.size.x * page.size.y;
    return bytes;
}

bool PaintingPages::Holds(const Place& place) const {
    return std::ranges::any_of(pages_, [&](const Page& page) { return page.made == place.made; });
}

void PaintingPages::Give(const Place& place) {
    const auto page = std::ranges::find_if(pages_, [&](const Page& p) { return p.made == place.made; });
    // The page was remade since, and its counts no longer include this place.
    if (page == pages_.end()) return;
    page->area -= int64_t{place.size.x} * place.size.y;
    // Shelves never shrink while anything is on the page; only the last place given back frees
    // them.
    if (--page->taken > 0) return page->given.push_back(place);
    page->shelves.clear();
    page->given.clear();
}

}  // namespace gf
