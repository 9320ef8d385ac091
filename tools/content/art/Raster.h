#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gf::content {

/// Draws an SVG document over a picture of that many pixels and gives it as PNG bytes. Throws std::runtime_error.
std::string Rasterise(std::string_view svg, int width, int height);

struct LabelledPicture {
    std::string label;
    std::string png;
};

/// The pictures in rows, each with its label beneath and shrunk to at most `maxHeight` pixels, as PNG bytes.
std::string DrawContactSheet(const std::vector<LabelledPicture>& pictures, int maxHeight);

}  // namespace gf::content
