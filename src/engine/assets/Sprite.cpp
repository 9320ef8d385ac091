/*
 * Makes textures and the sprites cut from them. A texture from a PNG takes just its size from the
 * header, and Decode later unpacks the kept bytes or those its reader fetches; one made in memory
 * hands out a copy of its pixels. Textures and sprites take their ids from one atomic counter, so
 * they never share one.
 */
#include "engine/assets/Sprite.h"

#include <atomic>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace gf {
namespace {

constexpr uint32_t kLongestSide = 8192;

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t number = 0;
    // The bytes 0, 0, 1, 64 give 1 * 256 + 64 = 320. Where char is signed, a plain char from 128
    // up would spill its sign into the higher bits.
    for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
    return number;
}

uint64_t NewId() {
    static std::atomic<uint64_t> lastId = 0;
    return ++lastId;
}

}  // namespace

Texture::Texture(std::string name, Bitmap bitmap) : Asset(std::move(name)), bitmap_(std::move(bitmap)), id_(NewId()) {}

std::shared_ptr<Texture> Texture::FromPng(std::string name, std::string bytes, Reader readAgain) {
    // The width lies in bytes 16 to 19 and the height in 20 to 23, so 24 bytes are the least that
    // can be read.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) return nullptr;
    const uint32_t width = BigEndianAt(bytes, 16), height = BigEndianAt(bytes, 20);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), Bitmap());
    // The size is set without any pixels, so At must not be called on this bitmap.
    texture->bitmap_.width = static_cast<int>(width);
    texture->bitmap_.height = static_cast<int>(height);
    // Either branch makes IsMadeInMemory false: the reader is set, or png_ holds at least 24
    // bytes.
    if (readAgain) {
        texture->readAgain_ = std::move(readAgain);
    } else {
        texture->png_ = std::move(bytes);
    }
    return texture;
}

Bitmap Texture::Decode() const {
    if (IsMadeInMemory()) return bitmap_;
    // A file that has since gone, or changed, is no longer this picture.
    const std::optional<std::string> again = readAgain_ ? readAgain_() : std::nullopt;
    std::optional<Bitmap> decoded = Bitmap::FromPng(readAgain_ ? again.value_or("") : png_);
    if (decoded && decoded->width == width() && decoded->height == height()) return std::move(*decoded);
    LogError("Damaged picture: " + name());
    // Transparent, but of the promised size, so the sprites' areas still fit.
    return Bitmap(width(), height());
}

// The texture must not be null. It is read through texture_, which is declared, and so
// initialised, before isMadeInMemory_.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect area)
    : Asset(std::move(name)),
      texture_(std::move(texture)),
      area_(area),
      id_(NewId()),
      isMadeInMemory_(texture_->IsMadeInMemory()) {}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, Vec2 pivot, float pixelsPerUnit) {
    // Measured before the bitmap is moved away.
    const Rect whole{0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    auto sprite = std::make_shared<Sprite>("", std::make_shared<Texture>("", std::move(bitmap)), whole);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

const SpritePtr& Sprite::White() {
    static const SpritePtr white = [] {
        Bitmap bitmap(1, 1);
        bitmap.At(0, 0) = Pixel::From(kWhite);
        return FromBitmap(std::move(bitmap), Vec2(0.5f), 1);
    }();
    return white;
}

Rect Sprite::LocalBounds() const {
    const Vec2 size = area_.Size() / pixelsPerUnit;
    // An area of 200 by 100 pixels at 100 per unit is 2 by 1; with its pivot at (0.5, 0.5) it
    // starts at (-1, -0.5).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Codec<SpritePtr>::Read(SpritePtr& target, const Value& value, const ReadContext&) {
    const std::string name = value.AsText();
    // An empty name clears the target without a log entry.
    target = name.empty() ? nullptr : Resources::LoadSprite(name, value.Origin());
}

Value Codec<SpritePtr>::Write(const SpritePtr& source) { return source ? Value(source->name()) : Value(); }

}  // namespace gf
