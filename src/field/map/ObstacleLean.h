#pragma once

#include <vector>

#include "engine/draw/Camera.h"
#include "engine/object/Object.h"

namespace gf {

/// Turns the field's obstacles about their feet, each against the ray of the scenery camera through its foot, so that
/// it is drawn as tall wherever it stands in the view as it is in the middle.
///
/// Through a lens as wide as the far view's, what leans back by one fixed angle is drawn more than twice as tall at
/// the top of the view as in the middle, and lies flat or upside down near the bottom, where the rays run along it.
/// Each part (the obstacle itself, and its crown) is instead turned until it covers on the screen what it covers in the
/// middle: lower in the view it leans back less, higher in it more. Its foot stays on its cell, it keeps its width, and
/// what stands off the ground still spreads away from the middle of the view as the lens moves.
class ObstacleLean {
public:
    /// An obstacle as the stage has just placed and leaned it: its foot on its cell, turned about x by `-lean`
    /// degrees, and its child "top", when it has one, by a further `crownLean`.
    void Add(Object& obstacle, float lean, float crownLean);
    void Clear();

    /// Leans those that the lens sees, or nearly, for where it stands now. The lens looks straight along z, as the
    /// field's does. Cheap when the lens has not moved.
    void Follow(const Camera& lens);

    /// The angle, in degrees up from the ground, by which a flat part that leans back by `lean` in the middle of the
    /// view must lean back to be drawn as tall where its foot is `at`. `at` and `middle` are its foot, up from the
    /// lens's axis and along it, there and with the obstacle in the middle of the view; `height` how far up it reaches.
    static float LeanShowingAsInMiddle(float lean, Vec2 at, Vec2 middle, float height);

private:
    struct Part {
        Ref<Object> object;
        /// How far up the part reaches from its foot, in world units along its own y.
        float height = 0;
        /// As leaned now, in degrees: -1 before the first Follow.
        float applied = -1;
    };
    struct Leaning {
        float x = 0;
        Part body, crown;
        /// How far up the body the crown's foot stands, in world units.
        float crownFoot = 0;
    };

    void Lean(Leaning& each, float footDepth, float up);

    float lean_ = 45, crownLean_ = 20;
    /// Where the feet are, along z, and how far the tallest obstacle reaches up.
    float footDepth_ = 0, tallest_ = 0;
    /// By the row of their cell, each row from left to right.
    std::vector<std::vector<Leaning>> rows_;
    bool sorted_ = true;
    /// What the last pass leaned for: the lens's field of view and place, the screen's pixels, the columns leaned, and
    /// half the width of the view.
    float fieldOfView_ = 0, screenPixels_ = 0;
    Vec3 lensAt_{0};
    float fromX_ = 1, toX_ = 0, halfWidth_ = 0;
    /// Of the last pass: how many pixels a unit of the ground covers, and how far the lens may move up or down before
    /// any obstacle needs turning.
    float pixelsPerUnit_ = 1, stillStep_ = 0;
};

}  // namespace gf
