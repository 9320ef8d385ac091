#pragma once

#include <string_view>

namespace gf {

/// Plays the SE_UI member of that name, in any letter case. Any other name is silent, as is all until the sounds load.
void PlayUiSound(std::string_view name);

}  // namespace gf
