/*
 * Renders SVG text to PNG bytes with librsvg and cairo, and arranges finished PNGs on a labelled
 * contact sheet. The C objects sit in owning pointers, so they are also released when something
 * throws. A contact sheet takes two passes, since its height is known only after every tile has
 * been placed: the first decodes and places, the second paints.
 */
#include "content/art/Raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace gf::content {
namespace {

// Like every unique_ptr it does not call its deleter for null, so it can hold an error or a
// document that was never made.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Painter = Owned<cairo_t, cairo_destroy>;

constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr double kLabelSize = 11;
constexpr double kLetterWidth = 6.5;

std::string EncodePng(const Surface& surface) {
    std::string png;
    // Cairo hands the PNG over in chunks, so each call adds to what is there.
    const auto append = [](void* target, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(target)->append(bytes, bytes + size);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

Surface DecodePng(std::string_view png) {
    const auto take = [](void* source, unsigned char* bytes, unsigned size) {
        // Refers to DecodePng's own view, which each call shortens, so the next call goes on where
        // this one stopped.
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < size) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(bytes, rest.data(), size);
        rest.remove_prefix(size);
        return CAIRO_STATUS_SUCCESS;
    };
    return Surface(cairo_image_surface_create_from_png_stream(take, &png));
}

}  // namespace

std::string Rasterise(std::string_view svg, int width, int height) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Painter painter(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document || !rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) {
        // Takes over the error so that it is freed once the exception has copied its message. It
        // may be null, hence the fallback text.
        const Owned<GError, g_error_free> failure(error);
        throw std::runtime_error(failure ? failure->message : "cannot be drawn");
    }
    return EncodePng(surface);
}

std::string DrawContactSheet(const std::vector<LabelledPicture>& pictures, int maxHeight) {
    struct Tile {
        Surface picture;
        double x, y, scale, height;
    };
    std::vector<Tile> tiles;
    double x = kGap, y = kGap, bottom = kGap;
    for (const LabelledPicture& picture : pictures) {
        Surface surface = DecodePng(picture.png);
        const double width = cairo_image_surface_get_width(surface.get());
        const double height = cairo_image_surface_get_height(surface.get());
        // Only ever shrinks. With a maximum height of 128, a picture of 300 x 256 gets 0.5 and
        // becomes 150 x 128; one wider than 1584 is fitted to the sheet.
        const double scale = std::min({1.0, maxHeight / height, (kSheetWidth - 2 * kGap) / width});
        // The label's width is estimated from its length, so that a long one under a narrow
        // picture does not run into the next tile: 20 characters reserve 130 pixels.
        const double room = std::max(width * scale, kLetterWidth * picture.label.size());
        if (x + room > kSheetWidth) {
            x = kGap;
            // `bottom` is the lowest edge so far, so the new row clears the tallest tile above it.
            y = bottom;
        }
        tiles.push_back({std::move(surface), x, y, scale, height * scale});
        x += room + kGap;
        // A first tile 128 high puts the next row at 8 + 128 + 14 + 8 = 158.
        bottom = std::max(bottom, y + height * scale + kLabelHeight + kGap);
    }

    // Without pictures this is an empty strip 8 pixels high.
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(bottom)));
    const Painter painter(cairo_create(sheet.get()));
    cairo_t* const paint = painter.get();
    cairo_set_source_rgb(paint, 0.66, 0.78, 0.68);  // Both white and dark pictures show on it.
    cairo_paint(paint);
    cairo_set_font_size(paint, kLabelSize);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        // Clears the shift and scale of the tile before, which would otherwise add up.
        cairo_identity_matrix(paint);
        // Whole pixels keep pictures at full size sharp; x can be fractional because of the label
        // estimate.
        cairo_translate(paint, static_cast<int>(tile.x), static_cast<int>(tile.y));
        cairo_set_source_rgb(paint, 0, 0, 0);
        // The label comes before the scaling, so its letters have the same size under every
        // picture.
        cairo_move_to(paint, 0, tile.height + kLabelSize);
        cairo_show_text(paint, pictures[i].label.c_str());
        cairo_scale(paint, tile.scale, tile.scale);
        cairo_set_source_surface(paint, tile.picture.get(), 0, 0);
        cairo_paint(paint);
    }
    return EncodePng(sheet);
}

}  // namespace gf::content
