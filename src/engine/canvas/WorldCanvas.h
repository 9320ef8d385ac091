#pragma once

#include "engine/draw/Drawable.h"

namespace gf {

class Box;

/// Shows the boxes at and below its object in the world, a canvas unit to each unit of the object's scale. Its own box
/// needs a size. It takes no presses.
class WorldCanvas final : public Drawable {
public:
    WorldCanvas() { layer = DrawLayer::overhead; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    bool MayShowIn(const Rect& visible) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    Ref<Box> box_;
};

}  // namespace gf
