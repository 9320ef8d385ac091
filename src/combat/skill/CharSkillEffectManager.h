#pragma once

#include <vector>

#include "engine/draw/SpriteRenderer.h"

namespace gf {

/// The pictures of a power-skill effect, and the renderer that shows them.
class CharSkillEffectManager : public Component {
public:
    std::vector<SpritePtr> s;
    Ref<SpriteRenderer> sp;

    FIELDS(s, sp)
};

}  // namespace gf
