#pragma once

#include <functional>
#include <string_view>

#include "content/Build.h"

namespace gf::content {

/// Told as each step begins, counting from 1.
using Progress = std::function<void(size_t step, size_t count, std::string_view name)>;

/// Makes the whole package and checks it. What is wrong ends up in the build's errors.
void BuildEverything(Build& build, const Progress& progress = {});

}  // namespace gf::content
