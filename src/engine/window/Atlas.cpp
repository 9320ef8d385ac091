#include "engine/window/Atlas.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <stdexcept>

namespace gf {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 3;
/// Pages start this tall, and grow by as much.
constexpr int kPageRows = 256;
constexpr int kColumnWidth = 4, kColumns = kPageSize / kColumnWidth;
/// With less of a page taken, the rest holds what a new scene brings.
constexpr float kGettingFull = 0.7f;
constexpr int kFrame = 1;
/// A megabyte of decoded pictures while a scene is new, when most of its sprites are packed at once and much else is
/// loaded; twice that once it has settled, when a pet's sheet of frames, larger than a megabyte, can stay beside the
/// rest. The pictures that one frame packs from may always take twice as much.
constexpr size_t kMostDecodedPixels = size_t{1} << 18, kMostDecodedPixelsSettled = size_t{1} << 19;
/// A picture this large as packed, a backdrop or a curtain, has a texture of its own; the sprites of a field and of its
/// panels are smaller.
constexpr int64_t kOwnTexels = int64_t{1} << 17;

/// The sprite's pixels, averaged down and multiplied by alpha, inside a frame that repeats its edge so that smooth
/// sampling never reaches a neighbour.
Bitmap Prepare(const Bitmap& picture, const Rect& area, int halvings) {
    const glm::ivec2 corner(area.Min()), full(area.Size());
    glm::ivec2 size = glm::max(full / (1 << halvings), 1);
    size = glm::min(size, kPageSize - 2 * kFrame);

    Bitmap framed(size.x + 2 * kFrame, size.y + 2 * kFrame);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const glm::ivec2 inner = glm::clamp(glm::ivec2(x, y) - kFrame, glm::ivec2(0), size - 1);
            const glm::ivec2 from = corner + inner * full / size, to = corner + (inner + 1) * full / size;
            uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = from.y; sy < to.y; ++sy) {
                for (int sx = from.x; sx < to.x; ++sx) {
                    const Pixel p = picture.At(sx, sy);
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a * 255;
                }
            }
            const uint64_t total = uint64_t{255} * std::max(1, (to.x - from.x) * (to.y - from.y));
            const auto mean = [total](uint64_t sum) { return static_cast<uint8_t>((sum + total / 2) / total); };
            framed.At(x, y) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return framed;
}

/// Where in a table of `mask` + 1 slots, a power of two, a key is first looked for: spread by a multiple of the
/// golden ratio, so that the ids of sprites packed one after another do not crowd together.
size_t FirstSlot(uint64_t key, size_t mask) { return key * 0x9e3779b97f4a7c15 >> 32 & mask; }

uint64_t KeyOf(const Sprite& sprite, int halvings) { return sprite.id() << 4 | halvings; }

struct Trimmed {
    Bitmap framed;
    Rect kept;
};

/// Leaves out the clear margins of a framed picture, which would cost a software rasteriser as much as the rest, but
/// for one clear texel that smooth sampling still reaches: drawn over the part that is kept, it looks the same.
Trimmed Trim(Bitmap framed) {
    const glm::ivec2 size(framed.width - 2 * kFrame, framed.height - 2 * kFrame);
    glm::ivec2 low = size, high(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (framed.At(x + kFrame, y + kFrame).a == 0) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    if (high.x < 0) return {Bitmap(0, 0), Rect{}};
    low = glm::max(low - 1, 0), high = glm::min(high + 1, size - 1);
    if (low == glm::ivec2(0) && high == size - 1) return {std::move(framed), Rect{0, 0, 1, 1}};
    Bitmap trimmed(high.x - low.x + 1 + 2 * kFrame, high.y - low.y + 1 + 2 * kFrame);
    for (int y = 0; y < trimmed.height; ++y) {
        for (int x = 0; x < trimmed.width; ++x) trimmed.At(x, y) = framed.At(low.x + x, low.y + y);
    }
    // Rows run down the picture, and the sprite's coordinates up it.
    const Vec2 from(low.x, size.y - 1 - high.y), to(high.x + 1, size.y - low.y);
    return {std::move(trimmed), Rect::FromCorners(from / Vec2(size), to / Vec2(size))};
}

}  // namespace

std::optional<glm::ivec2> Atlas::Page::Reserve(int width, int height) {
    const int columns = (width + kColumnWidth - 1) / kColumnWidth;
    const auto from = [&](int first) { return std::span(filled).subspan(first, columns); };
    int left = 0, top = this->height;
    for (int first = 0; first + columns <= kColumns; ++first) {
        if (filled[first] >= top) continue;
        if (const int lowest = std::ranges::max(from(first)); lowest < top) left = first, top = lowest;
    }
    if (top + height > this->height) return std::nullopt;
    std::ranges::fill(from(left), top + height);
    return glm::ivec2(left * kColumnWidth, top);
}

void Atlas::BlendPremultiplied(SDL_Texture& texture) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer lacks that mode; there, soft edges come out darker.
    if (SDL_SetTextureBlendMode(&texture, premultiplied) != 0) SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
}

namespace {

std::shared_ptr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Atlas::BlendPremultiplied(*texture);
    return {texture, SDL_DestroyTexture};
}

/// Copies the framed picture to `corner` of the texture, of `size`, and tells where it lies.
Atlas::Place Upload(SDL_Texture* texture, glm::ivec2 size, glm::ivec2 corner, const Bitmap& framed, const Rect& kept) {
    const SDL_Rect target{corner.x, corner.y, framed.width, framed.height};
    SDL_UpdateTexture(texture, &target, framed.pixels.data(), framed.width * sizeof(Pixel));
    const Vec2 low = corner + kFrame, high = corner + glm::ivec2(framed.width, framed.height) - kFrame;
    return {texture, Rect::FromCorners(low / Vec2(size), high / Vec2(size)), kept};
}

}  // namespace

void Atlas::Make(Page& page, int height) {
    if (page.texture) Forget(page.texture.get());
    page.texture.reset();  // Before the new one is made, so that the two are never held at once.
    page = {MakeTexture(renderer_, kPageSize, height), height, std::vector<int>(kColumns)};
}

std::optional<Atlas::Place> Atlas::Pack(const Bitmap& framed, const Rect& kept) {
    if (pages_.empty()) Make(pages_.emplace_back(), kPageRows);
    for (Page& page : pages_) {
        const auto corner = page.Reserve(framed.width, framed.height);
        if (corner) return Upload(page.texture.get(), {kPageSize, page.height}, *corner, framed, kept);
    }
    return std::nullopt;
}

Atlas::Place Atlas::MakeOwn(uint64_t key, const Bitmap& framed, const Rect& kept) {
    const Own& own =
        own_[key] = {MakeTexture(renderer_, framed.width, framed.height), sizeof(Pixel) * framed.pixels.size(), frame_};
    return Upload(own.texture.get(), {framed.width, framed.height}, {0, 0}, framed, kept);
}

void Atlas::LetGoOwn(int frame) {
    std::erase_if(own_, [&](const auto& entry) {
        if (entry.second.lastFrame >= frame) return false;
        Forget(entry.second.texture.get());
        return true;
    });
}

bool Atlas::MakeRoom() {
    if (frame_ - clearedAt_ >= kFramesBetweenClears) {
        clearedAt_ = frame_;
        Clear();
        return true;
    }
    if (!pages_.empty() && pages_.back().height < kPageSize) {
        Make(pages_.back(), pages_.back().height + kPageRows);
        return true;
    }
    if (pages_.size() == kMostPages) return false;
    Make(pages_.emplace_back(), kPageRows);
    return true;
}

const Bitmap& Atlas::Picture(const Texture& texture) {
    if (texture.IsMadeInMemory()) return texture.madeInMemory();
    if (const auto known = decoded_.find(texture.id()); known != decoded_.end()) {
        known->second.lastFrame = frame_;
        return known->second.bitmap;
    }
    const size_t pixels = static_cast<size_t>(texture.width()) * texture.height();
    MakeDecodedRoom(frame_ - tidiedAt_ < kFramesBetweenClears ? kMostDecodedPixels : kMostDecodedPixelsSettled, pixels);
    decodedPixels_ += pixels;
    return decoded_.emplace(texture.id(), Decoded{texture.Decode(), frame_}).first->second.bitmap;
}

void Atlas::MakeDecodedRoom(size_t most, size_t pixels) {
    while (!decoded_.empty() && decodedPixels_ + pixels > most) {
        const auto oldest =
            std::ranges::min_element(decoded_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // A frame packs its sprites in the order they are drawn, often of two pictures in turn: what it has wanted
        // goes only beyond the settled scene's room, or a pet's sheet would be decoded again for each of its sprites.
        if (oldest->second.lastFrame == frame_ && decodedPixels_ + pixels <= kMostDecodedPixelsSettled) return;
        decodedPixels_ -= oldest->second.bitmap.pixels.size();
        decoded_.erase(oldest);
    }
}

void Atlas::EndFrame() {
    LetGoOwn(frame_ - kOwnKeptFrames + 1);
    ++frame_;
    std::erase_if(decoded_, [&](const auto& entry) {
        if (frame_ - entry.second.lastFrame <= kDecodedKeptFrames) return false;
        decodedPixels_ -= entry.second.bitmap.pixels.size();
        return true;
    });
}

const Atlas::Place* Atlas::Find(const Sprite& sprite, int halvings) {
    const uint64_t key = KeyOf(sprite, halvings);
    if (const Place* known = Known(key)) {
        // Asked of every quad in every frame, and there is seldom a large picture at all.
        if (!own_.empty()) {
            if (const auto own = own_.find(key); own != own_.end()) own->second.lastFrame = frame_;
        }
        return known;
    }

    Bitmap prepared = Prepare(Picture(sprite.texture()), sprite.area(), halvings);
    // Those made in memory are made to the size that they need.
    const auto [framed, kept] =
        sprite.IsMadeInMemory() ? Trimmed{std::move(prepared), Rect{0, 0, 1, 1}} : Trim(std::move(prepared));
    if (kept.width <= 0) return Remember(key, Place{nullptr, {}, kept});
    if (int64_t{framed.width} * framed.height >= kOwnTexels) return Remember(key, MakeOwn(key, framed, kept));
    const std::optional<Place> place = Pack(framed, kept);
    return place ? Remember(key, *place) : nullptr;
}

void Atlas::FetchPlace(const Sprite& sprite, int halvings) const {
    const Slot& first = places_[FirstSlot(KeyOf(sprite, halvings), places_.size() - 1)];
    __builtin_prefetch(&first.key);
    __builtin_prefetch(&first.place.kept);
}

size_t Atlas::bytes() const {
    size_t bytes = 0;
    for (const Page& page : pages_) bytes += sizeof(Pixel) * kPageSize * page.height;
    for (const auto& [key, own] : own_) bytes += own.bytes;
    return bytes;
}

Atlas::Place* Atlas::Known(uint64_t key) {
    const size_t mask = places_.size() - 1;
    for (size_t i = FirstSlot(key, mask);; i = (i + 1) & mask) {
        if (places_[i].key == key) return &places_[i].place;
        if (places_[i].key == 0) return nullptr;
    }
}

const Atlas::Place* Atlas::Remember(uint64_t key, const Place& place) {
    if (2 * (placesTaken_ + 1) > places_.size()) {
        std::vector<Slot> known = std::exchange(places_, std::vector<Slot>(2 * places_.size()));
        placesTaken_ = 0;
        for (const Slot& slot : known) {
            if (slot.key) Remember(slot.key, slot.place);
        }
    }
    const size_t mask = places_.size() - 1;
    size_t i = FirstSlot(key, mask);
    while (places_[i].key) i = (i + 1) & mask;
    ++placesTaken_;
    return &(places_[i] = {key, place}).place;
}

void Atlas::Forget(const SDL_Texture* page) {
    std::vector<Slot> known = std::exchange(places_, std::vector<Slot>(places_.size()));
    placesTaken_ = 0;
    for (const Slot& slot : known) {
        if (slot.key && page && slot.place.page != page) Remember(slot.key, slot.place);
    }
}

void Atlas::Clear() {
    // The large pictures' own textures are not on the pages.
    std::vector<std::pair<uint64_t, Place>> own;
    for (const auto& [key, texture] : own_) own.emplace_back(key, *Known(key));
    Forget();
    for (const auto& [key, place] : own) Remember(key, place);
    for (Page& page : pages_) std::ranges::fill(page.filled, 0);
}

void Atlas::Tidy() {
    tidiedAt_ = frame_;
    MakeDecodedRoom(kMostDecodedPixels, 0);
    // Those that the new scene's first frame does not draw are let go as it ends.
    for (auto& [key, own] : own_) own.lastFrame = std::min(own.lastFrame, frame_ - kOwnKeptFrames);
    if (pages_.empty()) return;
    const std::vector<int>& filled = pages_.front().filled;
    const float room = float{kColumns} * pages_.front().height;
    if (pages_.size() == 1 && std::reduce(filled.begin(), filled.end()) < kGettingFull * room) return;
    Clear();
    pages_.resize(1);
}

}  // namespace gf
