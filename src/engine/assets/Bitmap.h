#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace gf {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Runs for every quad of every frame.
    static Pixel From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
    bool operator==(const Pixel&) const = default;

private:
    /// Does without ToInt's detour through doubles. NaN still gives 0.
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(std::min(std::max(0.f, channel), 1.f) * 255 + 0.5f);
    }
};

/// Pixels in memory, the top row first, with colour not multiplied by alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    static std::optional<Bitmap> FromPng(std::string_view bytes);
    std::string ToPng() const;
};

}  // namespace gf
