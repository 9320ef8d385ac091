#pragma once

#include <cstddef>

namespace gf {

class Drawable;
class DrawList;

/// The world's draw pass: every enabled drawable that is not on a canvas, through the main camera or the camera in
/// perspective, in the order of layer, sorting order, z and age. It keeps the drawables in two lists, the moving ones
/// to be sorted each frame and the still ones kept sorted with their pieces, and merges the two as it draws.
class WorldPass {
public:
    /// For the frame loop: draws the world through the main camera.
    static void Draw(DrawList& list);
    /// How many times the pieces of a still drawable have been worked out, since the program started.
    static size_t StillRebuilds();

private:
    friend class Drawable;

    /// Into the list that its state asks for: still, moving, or none while it is blank.
    static void Enlist(Drawable& drawable);
    static void Unlist(Drawable& drawable);
};

}  // namespace gf
