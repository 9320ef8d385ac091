#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace gf {

/// Reads a table whose first line names the columns. Each row is a map of texts that remembers its line; empty cells
/// are left out. Cells may be quoted; blank lines and lines that start with "#" are skipped. Throws ValueError.
std::vector<Value> ParseCsvTable(std::string_view text, std::string_view fileName);

}  // namespace gf
