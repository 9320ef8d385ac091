#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/Object.h"

namespace gf {

/// Frames on a button's image, which one click plays forward and the next backward.
class ButtonAnimation : public Component {
public:
    /// It has frames and an image, and is on show.
    bool CanPlay() const;
    /// One that cannot play never calls back.
    void StartAnimation(std::function<void()> callback, std::optional<bool> forceSetIsClick = {});

    std::vector<SpritePtr> spriteSheet;
    /// It stands at its last frame.
    bool isClick = false;

    FIELDS(spriteSheet, isClick)

private:
    Routine Play(std::function<void()> callback);
};

}  // namespace gf
