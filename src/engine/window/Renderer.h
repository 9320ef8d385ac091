#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/window/Atlas.h"
#include "engine/window/PaintingPages.h"

namespace gf {

class Painting;

/// Turns a draw list into as few draw calls as its clips and atlas pages allow. What it hands on never reaches past the
/// clip: a software rasteriser takes a much slower path for a batch that crosses the window's edge.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target) : target_(target), atlas_(target), pages_(target) {}

    /// Fills `viewport`, in the window's pixels from its top left corner, and blackens the rest. A painting that has
    /// moved by part of a pixel since it was painted is shown filtered, and painted anew once it stands still; with
    /// `exact`, at once.
    void Draw(const DrawList& list, const Rect& viewport, bool exact = false);
    /// A good moment to pack the sprites anew, and to let go of the last scene's paintings.
    void NoteNewScene();
    /// In the last frame drawn, paintings included.
    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    /// What the sprites' and the paintings' pages take.
    size_t textureBytes() const { return atlas_.bytes() + pages_.bytes(); }

private:
    struct Vertex {
        Vec2 position, source;
        Pixel color;
    };
    /// A painting as it was last painted.
    struct Painted {
        /// A little larger than its size on the screen, in pixels.
        std::optional<PaintingPages::Place> place;
        Vec2 shown{0};
        /// Where its top left corner fell within a pixel when it was painted, and in the last frame.
        Vec2 phase{0}, lastPhase{0};
        int lastFrame = 0;
        /// Whether its texels fall on the screen's pixels in this frame, so that it needs no filtering.
        bool aligned = false;
    };

    Vec2 ToPixels(Vec2 point) const;
    void SetClip(const Rect& rect);
    /// In the target's pixels.
    void SetClip(glm::ivec2 topLeft, glm::ivec2 size);
    void DrawQuads(const DrawList& list);
    void Prepare(const Quad& quad, Painted& painted, bool exact);
    void StopPainting();
    void LetGo(int unusedSince);
    void ChooseFiltering();
    /// Whether every painting shown has its place on a page this frame.
    bool AllPainted() const;
    /// How often the quad's sprite is halved, as it is drawn now.
    int HalvingsOf(const Quad& quad) const;
    void Append(const Quad& quad, int halvings);
    void AppendPainting(const Quad& quad);
    void AppendPainting(const Quad& quad, const Painted& painted);
    /// The `source` part of the sprite, of which `area` of the page holds the part `kept`.
    void Append(const Corners& screen, const Corners& source, Pixel color, SDL_Texture* page, const Rect& area,
                const Rect& kept);
    static Vec2 OnPage(Vec2 source, const Rect& area, const Rect& kept);
    /// The two triangles that a quad is drawn as.
    static std::array<std::array<Vertex, 3>, 2> Halves(const std::array<Vertex, 4>& corners);
    /// Cuts a convex polygon to the clip.
    void AppendClipped(std::span<const Vertex> corners);
    /// Adds a convex polygon inside the clip, as a fan of triangles from its first corner.
    void AddFan(std::span<const Vertex> corners);
    void UsePage(SDL_Texture* page);
    void Flush();

    SDL_Renderer& target_;
    Atlas atlas_;
    PaintingPages pages_;
    /// Where the list's area lands, in the target's pixels.
    Rect from_, to_;
    Rect clipPixels_;
    SDL_Texture* page_ = nullptr;
    /// The page being painted on, while paintings are painted.
    SDL_Texture* paintingOn_ = nullptr;
    /// Three for each triangle, in the first `used_`: the rest is room kept from frame to frame.
    std::vector<Vertex> vertices_;
    size_t used_ = 0;
    std::unordered_map<uint64_t, Painted> paintings_;
    /// The quads of the list being drawn that show a painting, in its order, and what is kept of each.
    struct Shown {
        const Quad* quad;
        Painted* painted;
    };
    std::vector<Shown> shownPaintings_;
    /// The room that paintings found none of in this frame, for each kind: blended, then opaque.
    struct Wanted {
        int64_t area = 0;
        int tallest = 0;
    };
    std::array<Wanted, 2> wanted_{};
    int frame_ = 0, drawCalls_ = 0, triangles_ = 0;
};

}  // namespace gf
