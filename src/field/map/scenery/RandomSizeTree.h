#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Enlarges its object by a random amount, and widens the shadow beside it ("down") to match.
class RandomSizeTree : public Component {
protected:
    void OnStart() override;
};

}  // namespace gf
