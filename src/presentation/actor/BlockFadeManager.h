#pragma once

#include <glm/vec2.hpp>

#include "core/loop/CorutineManager.h"
#include "engine/draw/SpriteRenderer.h"

namespace gf {

/// Makes an obstacle's sprite see-through while the main character is near.
class BlockFadeManager : public Updated<> {
public:
    void UpdateMe() override;

protected:
    void OnCreate() override;

private:
    Ref<SpriteRenderer> me;
    /// The sprite's own colour.
    Color tmp;
    bool isHiding = false;
    double nextProcessTime = 0;
    glm::ivec2 lastPosi{-1};
};

}  // namespace gf
