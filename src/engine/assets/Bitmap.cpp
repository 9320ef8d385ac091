/*
 * Converts between PNG bytes and closely packed RGBA pixels by way of SDL surfaces. The smart
 * pointers free each surface and stream on every way out, including the throw.
 */
#include "engine/assets/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace gf {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

}  // namespace

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    // The stream reads the caller's bytes in place. SDL makes none for an empty input, which then
    // ends as no bitmap.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface rgba(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    // The game's own pictures come out in this form already, and a copy of a large one costs as much as the rest.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return std::nullopt;
    Bitmap bitmap;
    bitmap.width = rgba->w, bitmap.height = rgba->h;
    bitmap.pixels.reserve(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each starts at a multiple of the pitch in bytes: 3 pixels take
        // 12 bytes, and with a pitch of 16 the last 4 are skipped.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    // The surface borrows the pixels and saving only reads them, so casting away const changes
    // nothing.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    std::string bytes(2 * pixels.size() * sizeof(Pixel) + 1024, '\0');  // More than any PNG of this size needs.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves the stream open, because its position afterwards tells how many bytes were
    // written.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace gf
