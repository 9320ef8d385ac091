#pragma once

#include <string>
#include <vector>

#include "content/Build.h"
#include "content/art/Raster.h"

namespace gf::content {

/// Turns content/art into PNG and .cut assets, with a contact sheet of each folder. See docs/art.md.
void MakePictures(Build& build);

/// Rasterise, remembered between runs.
std::string RasteriseCached(Build& build, const std::string& svg, int width, int height);

/// Writes contact-sheets/NAME.png in the build folder, unless it already shows these pictures.
void WriteContactSheet(Build& build, const std::string& name, const std::vector<LabelledPicture>& pictures,
                       int maxHeight);

}  // namespace gf::content
