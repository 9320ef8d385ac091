#pragma once

#include <string>
#include <vector>

#include "content/Build.h"

namespace gf::content {

/// What is wrong with one row of the text table.
std::vector<std::string> TextProblems(const Value& row);

/// Every text id has a row, and each row is sound in both languages.
void CheckTexts(Build& build);

}  // namespace gf::content
