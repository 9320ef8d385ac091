#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Notes which cell a hand-placed piece of ground belongs to. Play ignores it.
class GroundManager : public Component {
public:
    int groundX = 0, groundY = 0;
    FIELDS(groundX, groundY)
};

}  // namespace gf
