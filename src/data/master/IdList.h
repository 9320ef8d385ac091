#pragma once

#include <string_view>
#include <vector>

#include "core/GlobalEnum.h"

namespace gf {

/// The numbers of a comma list, in order. Pieces that are no number are left out.
std::vector<int> ParseIdList(std::string_view list);

/// The distinct tags of a comma list of numbers, in order, without `none`.
std::vector<TAG> ParseTagList(std::string_view list);

}  // namespace gf
