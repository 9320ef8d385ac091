#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/window/Atlas.h"

namespace gf {

/// Turns a draw list into as few draw calls as its clips and atlas pages allow.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target) : target_(target), atlas_(target) {}

    /// Fills `viewport`, in the window's pixels from its top left corner, and blackens the rest.
    void Draw(const DrawList& list, const Rect& viewport);
    /// A good moment to pack the sprites anew.
    void NoteNewScene() { atlas_.Tidy(); }
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position, source;
        Pixel color;
    };

    Vec2 ToPixels(Vec2 screenPoint) const;
    void SetClip(const Rect& screenRect);
    void Append(const Quad& quad);
    void Flush();

    SDL_Renderer& target_;
    Atlas atlas_;
    Rect viewport_;
    SDL_Texture* page_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace gf
