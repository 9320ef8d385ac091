#pragma once

#include <string>
#include <string_view>

namespace gf {

/// The wording in the current language, or `otherwise` when that is neither of the two.
std::string Localized(std::string_view japanese, std::string_view english, std::string_view otherwise = "Error");

/// Turns the line-break marks of a stored text, a backslash and an n, into line breaks.
std::string WithLineBreaks(std::string_view stored);

}  // namespace gf
