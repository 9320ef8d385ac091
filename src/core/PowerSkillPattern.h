#pragma once

#include "engine/base/Enum.h"

namespace gf {

/// The shape of the area that a species' power skill bursts over.
ENUM(PowerSkillPattern, none, widetop, widebuttom, wideleft, wideright, widetopleft, widetopright, widebuttomleft,
     widebuttomright, random, plusType, xType);

}  // namespace gf
