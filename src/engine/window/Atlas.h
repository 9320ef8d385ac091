#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

/// The sprites that have been drawn, packed on a few large textures, with colour multiplied by alpha. A large picture,
/// a backdrop or a curtain, has a texture of its own instead, made to its size and let go once it is no longer drawn:
/// on a page it would keep the page tall long after it has gone.
class Atlas {
public:
    struct Place {
        SDL_Texture* page;
        /// In the page's coordinates, from 0 to 1 and from the top left.
        Rect area;
        /// The part of the sprite that `area` holds, from (0, 0), bottom left, to (1, 1): the rest is clear, and is not
        /// to be drawn. Empty, with no page, when all of it is.
        Rect kept{0, 0, 1, 1};
    };

    explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Draws a texture whose colour is multiplied by alpha, as the pages' is.
    static void BlendPremultiplied(SDL_Texture& texture);

    /// The sprite at half size `halvings` times over, packed now if need be. Null when the pages are full.
    const Place* Find(const Sprite& sprite, int halvings);
    /// Starts fetching from memory what Find will read first, for a sprite that is to be drawn soon.
    void FetchPlace(const Sprite& sprite, int halvings) const;
    /// Makes room, once the pages are full, in the first of these ways that is left: forgetting every sprite, unless
    /// that was done a moment ago; making the last page taller; adding a page. The pages are resident memory whether
    /// used or not, so they grow only when what is drawn in a few seconds needs it. Textures cannot grow, so a page
    /// that does is made anew, and its sprites are forgotten. Whatever was drawn from the pages must have been handed
    /// on first. False when there was no way left.
    bool MakeRoom();
    /// Forgets every sprite on the pages.
    void Clear();
    /// Of the pages and of the large pictures' own textures.
    size_t bytes() const;
    /// Starts afresh on one page if that is getting full, since sprites on several pages cost many draw calls, and lets
    /// go of the large pictures that the next frame does not draw. Packing them again takes a while: this is for when
    /// most of them are about to change anyway.
    void Tidy();
    /// Lets go of the decoded pictures and of the large pictures not wanted for a while.
    void EndFrame();

private:
    /// Forgetting every sprite more often than this would have them all packed again every few frames. A scene is
    /// new for as long.
    static constexpr int kFramesBetweenClears = 300;
    /// A decoded picture not wanted for this many frames is let go. The frames of an animation are packed as they are
    /// first shown, and a sprite at each size it is drawn at, often seconds apart.
    static constexpr int kDecodedKeptFrames = 600;
    /// A large picture not drawn for this many frames lets go of its texture. The curtain is drawn again at the next
    /// warp, which often comes sooner.
    static constexpr int kOwnKeptFrames = 300;

    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        int height;
        /// How far down each narrow column is taken.
        std::vector<int> filled;

        std::optional<glm::ivec2> Reserve(int width, int height);
    };

    /// A texture of a large picture's own.
    struct Own {
        std::shared_ptr<SDL_Texture> texture;
        size_t bytes;
        int lastFrame;
    };

    void Make(Page& page, int height);
    std::optional<Place> Pack(const Bitmap& framed, const Rect& kept);
    Place MakeOwn(uint64_t key, const Bitmap& framed, const Rect& kept);
    /// Of those drawn last before `frame`.
    void LetGoOwn(int frame);
    const Bitmap& Picture(const Texture& texture);

    SDL_Renderer& renderer_;
    std::vector<Page> pages_;
    /// By `id << 4 | halvings`, which is never 0, in one block probed in turn: every quad of every frame looks its
    /// sprite up, and a map of nodes costs a miss of the cache at each step.
    struct Slot {
        uint64_t key = 0;
        Place place;
    };
    Place* Known(uint64_t key);
    const Place* Remember(uint64_t key, const Place& place);
    /// Forgets the places on `page`, or all of them.
    void Forget(const SDL_Texture* page = nullptr);
    std::vector<Slot> places_ = std::vector<Slot>(256);
    size_t placesTaken_ = 0;
    std::unordered_map<uint64_t, Own> own_;
    struct Decoded {
        Bitmap bitmap;
        int lastFrame;
    };
    /// Pictures from files, by texture, kept while sprites of them are packed, up to a megabyte or two: a new field's
    /// first frame draws from a few hundred, and a sprite that grows is packed at each size it passes, a frame or two
    /// apart. Decoding a picture costs far more than packing a sprite of it, so the one wanted longest ago makes room.
    std::unordered_map<uint64_t, Decoded> decoded_;
    size_t decodedPixels_ = 0;
    /// Lets go of those wanted longest ago until `pixels` more take no more than `most`.
    void MakeDecodedRoom(size_t most, size_t pixels);
    int frame_ = 0, clearedAt_ = -kFramesBetweenClears, tidiedAt_ = 0;
};

}  // namespace gf
