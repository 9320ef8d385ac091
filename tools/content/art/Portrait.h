#pragma once

#include <string>

namespace gf::content {

class Build;

enum class Facing { Front, Back };

/// A species' sheet (PNG bytes) put together on the rig of docs/art.md, as PNG bytes.
std::string DrawPortrait(Build& build, const std::string& sheet, int legs, Facing facing);

/// An address that holds the PNG bytes themselves, for an SVG <image>.
std::string DataAddress(const std::string& png);

}  // namespace gf::content
