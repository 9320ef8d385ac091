#pragma once

#include "engine/draw/DrawList.h"
#include "engine/object/Object.h"

namespace gf {

/// Back to front.
ENUM(DrawLayer, backdrop, ground, floor, movingobj, effect, weather, overhead);

/// What a drawable needs to know of the camera.
struct WorldView {
    Affine toScreen;
    Rect visible;
};

/// Something drawn in the world: ordered by layer, then sorting order, then z (higher is farther), then age.
class Drawable : public Component {
public:
    /// For the frame loop: draws the world through the main camera.
    static void DrawAll(DrawList& list);

    /// For the canvas, which draws those that lie below it in its own order and units.
    void DrawOnCanvas(DrawList& list, const Affine& toScreen) const;

    /// Whether the main camera sees any of it.
    bool IsVisible() const;

    DrawLayer layer = DrawLayer::movingobj;
    int sortingOrder = 0;

    FIELDS(layer, sortingOrder)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// False when there is certainly nothing to draw in that part of the world.
    virtual bool MayShowIn(const Rect& visible) const = 0;
    virtual void Draw(DrawList& list, const WorldView& view) const = 0;

    Affine LocalToWorld() const { return Affine::Flatten(object().WorldMatrix()); }

private:
    size_t index_ = 0;
    bool onCanvas_ = false;
};

}  // namespace gf
