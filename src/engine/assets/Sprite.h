#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Bitmap.h"
#include "engine/base/Fields.h"

namespace gf {

/// A picture that never changes. One from a file stays compressed, and is decoded only to be drawn.
class Texture : public Asset {
public:
    /// Reads the file again.
    using Reader = std::function<std::optional<std::string>()>;

    /// None when the bytes do not begin as a PNG file of a sensible size. With `readAgain`, the bytes are not kept, and
    /// the file is read again whenever it is decoded: that is seldom, when its sprites are packed, and the files of
    /// every picture drawn would otherwise stay in memory.
    static std::shared_ptr<Texture> FromPng(std::string name, std::string bytes, Reader readAgain = nullptr);
    Texture(std::string name, Bitmap bitmap);

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    bool IsMadeInMemory() const { return png_.empty() && !readAgain_; }
    /// The pixels of one made in memory.
    const Bitmap& madeInMemory() const { return bitmap_; }
    /// Blank when the file turns out to be damaged.
    Bitmap Decode() const;
    /// Never reused, by a sprite either.
    uint64_t id() const { return id_; }

private:
    Bitmap bitmap_;
    std::string png_;
    Reader readAgain_;
    uint64_t id_;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A rectangle of a texture, with the point by which it is placed and its size in the world.
class Sprite : public Asset {
public:
    /// The whole of a picture made in memory.
    static SpritePtr FromBitmap(Bitmap bitmap, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);
    /// One white pixel, for plain fills.
    static const SpritePtr& White();

    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect area);

    const Texture& texture() const { return *texture_; }
    /// Kept here too, since drawing asks it of every sprite in every frame.
    bool IsMadeInMemory() const { return isMadeInMemory_; }
    /// In the texture's pixels, from its top left corner.
    const Rect& area() const { return area_; }
    /// Where it lies around its object, in world units.
    Rect LocalBounds() const;
    /// Never reused.
    uint64_t id() const { return id_; }

    /// From (0, 0), bottom left, to (1, 1).
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    /// The nine-slice margins in pixels: left, bottom, right, top.
    std::array<float, 4> border{};

private:
    std::shared_ptr<Texture> texture_;
    Rect area_;
    uint64_t id_;
    bool isMadeInMemory_;
};

/// Templates name a sprite as Resources::LoadSprite does.
DECLARE_CODEC(SpritePtr);

}  // namespace gf
