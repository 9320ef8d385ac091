#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Lens.h"
#include "engine/object/Object.h"

namespace gf {

/// Shows the world from its object's position: orthographically, looking straight along z with y up, or, when
/// `perspective`, through a lens that looks along its object's own z, turned as its object is.
class Camera : public Component {
public:
    /// The one that draws: of the enabled cameras with `drawsWorld`, the last to be enabled.
    static Ref<Camera> Main();
    /// The one that draws the drawables marked `perspective`: of the enabled perspective cameras, the last to be
    /// enabled, whether it draws the world or not; else the main one.
    static Ref<Camera> Perspective();

    /// Places points of the plane z = 0. For a perspective camera that is exact only while it looks straight along z.
    Affine WorldToScreen() const;
    Vec2 ToScreen(Vec2 worldPoint) const { return WorldToScreen().Apply(worldPoint); }
    /// Where a point of the world is shown; none when a perspective camera has it behind its near plane.
    std::optional<Vec2> Project(Vec3 worldPoint) const;
    /// The point of the plane z = 0 shown there.
    Vec2 ToWorld(Vec2 screenPoint) const;
    /// The part of the world that it shows, in x and y: for a perspective camera, all that lies between its near and
    /// far planes.
    Rect View() const;
    /// The projection of a perspective camera as it stands now.
    Lens lens() const;

    /// Half the view's height, in world units, when orthographic.
    float size = 10;
    Color background = kBlack;
    bool drawsWorld = true;
    bool perspective = false;
    /// From the bottom of the view to its top, in degrees, when in perspective.
    float fieldOfView = 60;
    /// How near and how far a perspective camera sees, along its own z.
    float nearClip = 0.3f, farClip = 1000;

    FIELDS(size, background, drawsWorld, perspective, fieldOfView, nearClip, farClip)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gf
