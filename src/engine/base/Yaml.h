#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace gf {

/// Every scalar becomes text, and every value remembers its line in `fileName`. Throws ValueError.
Value ParseYaml(const std::string& text, std::string_view fileName);

}  // namespace gf
