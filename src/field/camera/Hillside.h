#pragma once

#include "core/MonoSingleton.h"

namespace gf {

/// The terrain of the flat backdrop: an even slope, on which whatever is farther away stands higher.
class Hillside : public MonoSingleton<Hillside> {
public:
    float HeightAt(Vec3 position) const { return object().position().y + slope * (position.z - object().position().z); }

    float slope = 1;
    FIELDS(slope)
};

}  // namespace gf
