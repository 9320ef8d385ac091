#pragma once

#include <glm/mat4x4.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

namespace gf {

/// A corner of something drawn in depth: where it is in the world, and which point of the sprite it shows.
struct DeepCorner {
    Vec3 world;
    /// Within the sprite, from (0, 0), bottom left, to (1, 1).
    Vec2 source;
};

/// A cell of a piece drawn in depth, kept for as long as the lens only moves across: corner i shows at
/// `base[i] + scale[i] * shift`, where the shift is how far the world has moved across the eye. Kept cells are a
/// cached tessellation.
struct KeptCell {
    std::array<Vec2, 4> base;
    std::array<float, 4> scale;
    Corners source;
};

/// A perspective projection, as a perspective camera sees the world from where it stands. The eye looks along its own
/// +z with its y up, as the world does: x goes right on the screen and y up. Nothing nearer than `nearClip` or farther
/// than `farClip` is drawn, and what crosses either is cut there rather than torn.
struct Lens {
    /// From the world to the eye's own axes, scale left out. Looking sets it: an unturned lens draws by a shortcut.
    glm::mat4 worldToEye{1};
    /// Screen units that a point one unit off the axis covers at a depth of one unit.
    float focal = 1;
    Vec2 centre = Screen::kBounds.Center();
    float nearClip = 0.3f, farClip = 1000;
    /// Multiplies the strength of all that it draws.
    float fade = 1;

    /// `fieldOfView` is the angle from the bottom of the screen to its top, in degrees.
    static Lens Looking(const glm::mat4& eyeToWorld, float fieldOfView, float nearClip, float farClip);

    Vec3 ToEye(Vec3 worldPoint) const {
        // Unturned, as the field's is, the eye's axes are the world's, moved: that saves most of a frame's points.
        return turned_ ? Vec3(worldToEye * glm::vec4(worldPoint, 1)) : worldPoint + Vec3(worldToEye[3]);
    }
    /// Where a point of the world is shown; none when it is not in front of the near plane.
    std::optional<Vec2> ToScreen(Vec3 worldPoint) const;
    /// The distance at which one world unit looks as large as it does through an orthographic camera whose `size`
    /// (half the view's height) is given.
    float DistanceShowing(float size) const { return size * 2 * focal / Screen::kHeight; }

    /// The upright rectangle around what it sees between its near and far planes, in world x and y.
    Rect Footprint() const;

    /// Draws the `source` part of a sprite over a flat four-cornered piece of the world, corners anticlockwise from
    /// its bottom left. A piece that reaches in depth is cut into cells small enough that the texture strays from
    /// where perspective puts it by no more than about half a pixel; their shared corners are worked out once, so no
    /// seam opens between them.
    void Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 4>& corners, Color tint,
              Blend blend = Blend::Normal) const;
    /// Cuts a piece as Draw would, into cells that can be drawn again by DrawKept for as long as the lens only moves
    /// across (see MovedAcross). False when that cannot be: the lens is turned, or a plane cuts the piece.
    bool Keep(const std::array<DeepCorner, 4>& corners, std::vector<KeptCell>& cells) const;
    void DrawKept(DrawList& list, const Sprite& sprite, std::span<const KeptCell> cells, Color tint,
                  Blend blend = Blend::Normal) const;
    /// Whether what `before` kept can be drawn through this lens: the same, moved across by no more than `most`.
    bool MovedAcross(const Lens& before, float most) const;
    /// Draws one triangle of a mesh, cut as finely as a piece.
    void Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 3>& corners, Color tint,
              Blend blend = Blend::Normal) const;

private:
    bool turned_ = false;

    struct EyeCorner {
        Vec3 eye;
        Vec2 source;
    };
    /// A corner where it shows, with the two things that run evenly across the screen: one over its depth, and its
    /// place on the sprite over its depth.
    struct Shown {
        Vec2 screen;
        float nearness;
        Vec2 carried;
    };
    struct Point {
        Vec2 screen, source;
    };
    /// How long a piece's sides are on the screen, in pixels, and how far they reach in depth, across and up.
    struct Reach {
        float across, up, deepAcross, deepUp, nearest;
    };
    struct Cuts {
        int across, up;
    };

    Vec2 Project(Vec3 eye) const { return centre + Vec2(eye) * (focal / eye.z); }
    /// How many times a piece must be cut along each of its two ways.
    static Cuts CutsFor(const Reach& reach);
    /// Takes the corners into the eye's space; false when all of them lie before the near plane or beyond the far.
    template <size_t N>
    bool Prepare(const std::array<DeepCorner, N>& corners, std::array<EyeCorner, N>& eye) const;
    /// Where the corners show and how far the piece reaches; false when a plane cuts it.
    template <size_t N>
    bool Show(const std::array<EyeCorner, N>& eye, std::array<Shown, N>& shown, Reach& reach) const;
    template <size_t N>
    static Point Mix(const std::array<Shown, N>& corners, const std::array<float, N>& weights);
    static Shown Lerp(const Shown& from, const Shown& to, float t);
    static EyeCorner Lerp(const EyeCorner& from, const EyeCorner& to, float t);
    Vec2 Shift() const { return Vec2(worldToEye[3]); }
    /// The cells of a piece that lies wholly between the planes.
    void Cut(const std::array<EyeCorner, 4>& eye, const std::array<Shown, 4>& shown, const Reach& reach,
             std::vector<KeptCell>& cells) const;
    /// Draws a cell that a plane may cut, cut to the part between them.
    void DrawCut(DrawList& list, const Sprite& sprite, std::span<const EyeCorner> cell, Color tint, Blend blend) const;
};

}  // namespace gf
