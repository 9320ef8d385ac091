#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace gf {

/// The halo of a lamp. A map that allows no light switches these off.
class PointLight : public SpriteRenderer {};

}  // namespace gf
