#pragma once

#include "engine/base/Math.h"

/// Screen positions are in canvas units, from the bottom left corner, whatever the window's size.
namespace gf::Screen {

inline constexpr float kWidth = 300;
inline constexpr float kHeight = kWidth * 16 / 9;
inline constexpr Rect kBounds{0, 0, kWidth, kHeight};
/// A canvas unit counts as one dot of a 160 dpi screen: a density-independent pixel.
inline constexpr float kDotsPerInch = 160;

inline constexpr int kFirstWindowWidth = 540, kFirstWindowHeight = 960;

/// Window pixels to the canvas unit, for text that is rasterised at window resolution. The window keeps it current.
inline float pixelsPerUnit = kFirstWindowWidth / kWidth;

}  // namespace gf::Screen
