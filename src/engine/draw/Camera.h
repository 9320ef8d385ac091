#pragma once

#include "engine/draw/DrawList.h"
#include "engine/object/Object.h"

namespace gf {

/// Looks straight at the world from its object's position.
class Camera : public Component {
public:
    /// The one that draws: of the enabled cameras with `drawsWorld`, the last to be enabled.
    static Ref<Camera> Main();

    Affine WorldToScreen() const;
    Vec2 ToScreen(Vec2 worldPoint) const { return WorldToScreen().Apply(worldPoint); }
    Vec2 ToWorld(Vec2 screenPoint) const;
    /// The part of the world that it shows.
    Rect View() const;

    /// Half the view's height, in world units.
    float size = 10;
    Color background = kBlack;
    bool drawsWorld = true;

    FIELDS(size, background, drawsWorld)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gf
