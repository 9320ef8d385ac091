#pragma once

#include <span>

#include "engine/canvas/CanvasPart.h"
#include "engine/draw/Camera.h"

namespace gf {

/// Shows the boxes below it over the world, parents first and children in order. Its own box is the screen.
/// One within another lifts what it holds to an order of its own, and out of the masks above it.
class Canvas final : public CanvasPart {
public:
    static inline const Affine kWorldToScreen{{1, 0}, {0, 1}, {Screen::kWidth / 2, Screen::kHeight / 2}};

    /// Every active box of every canvas, back to front. Do not keep them.
    static std::vector<ShownBox> Shown();
    /// The object in front that takes a press at that screen point; none over the bare world.
    static Ref<Object> ObjectAt(Vec2 screenPoint);

    // For the frame loop.
    static void LayOutAll();
    static void DrawAll(DrawList& list);

    // For canvases of both kinds.
    static void Collect(Box& box, const Affine& worldToScreen, ShownBox above, std::vector<ShownBox>& shown);
    static void DrawBoxes(DrawList& list, std::span<const ShownBox> shown);

    /// Higher is in front; of equals, the younger canvas.
    int order = 0;
    /// The camera that the scene says it is seen through. A canvas covers the screen whichever that is: this
    /// changes nothing of where its boxes lie or how they look.
    Ref<Camera> worldCamera;

    FIELDS(order, worldCamera)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gf
