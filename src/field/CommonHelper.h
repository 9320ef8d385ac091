#pragma once

#include <string>

namespace gf::CommonHelper {

/// The start of a new GUID's text, which has 36 characters.
std::string RandomString(int length);

}  // namespace gf::CommonHelper
