#pragma once

#include <string_view>

namespace gf::Device {

/// Three numbers joined by dots.
std::string_view AppVersion();

}  // namespace gf::Device
