#pragma once

#include <glm/mat4x4.hpp>
#include <optional>
#include <span>

#include "engine/draw/DrawList.h"

namespace gf {

/// A corner of something drawn in depth: where it is in the world, and which point of the sprite it shows.
struct DeepCorner {
    Vec3 world;
    /// Within the sprite, from (0, 0), bottom left, to (1, 1).
    Vec2 source;
};

/// A perspective projection, as a perspective camera sees the world from where it stands. The eye looks along its own
/// +z with its y up, as the world does: x goes right on the screen and y up. Nothing nearer than `nearClip` or farther
/// than `farClip` is drawn, and what crosses either is cut there rather than torn.
struct Lens {
    /// From the world to the eye's own axes. Scale is left out.
    glm::mat4 worldToEye{1};
    /// Screen units that a point one unit off the axis covers at a depth of one unit.
    float focal = 1;
    Vec2 centre = Screen::kBounds.Center();
    float nearClip = 0.3f, farClip = 1000;
    /// Multiplies the strength of all that it draws.
    float fade = 1;

    /// `fieldOfView` is the angle from the bottom of the screen to its top, in degrees.
    static Lens Looking(const glm::mat4& eyeToWorld, float fieldOfView, float nearClip, float farClip);

    Vec3 ToEye(Vec3 worldPoint) const { return Vec3(worldToEye * glm::vec4(worldPoint, 1)); }
    /// Where a point of the world is shown; none when it is not in front of the near plane.
    std::optional<Vec2> ToScreen(Vec3 worldPoint) const;
    /// The distance at which one world unit looks as large as it does through an orthographic camera whose `size`
    /// (half the view's height) is given.
    float DistanceShowing(float size) const { return size * 2 * focal / Screen::kHeight; }

    /// The upright rectangle around what it sees between its near and far planes, in world x and y.
    Rect Footprint() const;

    /// Draws the `source` part of a sprite over a flat four-cornered piece of the world, corners anticlockwise from
    /// its bottom left. A piece that reaches in depth is cut into cells small enough that the texture does not bend
    /// within a pixel; their shared corners are worked out once, so no seam opens between them.
    void Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 4>& corners, Color tint,
              Blend blend = Blend::Normal) const;
    /// Draws one triangle of a mesh, cut as finely as a piece.
    void Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 3>& corners, Color tint,
              Blend blend = Blend::Normal) const;

private:
    struct EyeCorner {
        Vec3 eye;
        Vec2 source;
    };
    Vec2 Project(Vec3 eye) const { return centre + Vec2(eye) * (focal / eye.z); }
    /// The point of a flat piece shown at that mix of its corners.
    template <size_t N>
    static EyeCorner Mix(const std::array<EyeCorner, N>& corners, const std::array<float, N>& weights);
    struct Cuts {
        int across, up;
    };
    /// How many times a piece with these corners of the eye's space must be cut along each of its two ways.
    Cuts CutsFor(Vec3 origin, Vec3 across, Vec3 up) const;
    /// Draws a cell whose corners lie in front of the near plane and within the far one, or else cuts it to them.
    void DrawCell(DrawList& list, const Sprite& sprite, std::span<const EyeCorner> cell, Color tint, Blend blend) const;
};

}  // namespace gf
