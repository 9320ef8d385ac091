#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

/// Covers the screen, and stops the field, while the game scene loads.
class UI_ShutterMenu : public UI_ManagerCore {};

}  // namespace gf
