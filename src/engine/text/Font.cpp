/*
 * Measures and draws single characters with SDL_ttf and caches the results. Both public functions
 * go through FaceFor, which picks one of three shared faces and sets its size, so a face has
 * whatever size was asked for last. Advance measures at one large size. Rasterise answers from its
 * cache or has Draw render the glyph four times too large, grow it when a spread is wanted,
 * average it down and make a sprite of it.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"

namespace gf::Font {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";

constexpr char32_t kMissingMark = U'□';
// Advances come back as whole pixels, so measuring at this size gives them to a thousandth of the
// letter size.
constexpr int kMeasuringSize = 1000;
/// Glyphs are drawn this many times too large and averaged down, which gives fractional sizes and round outlines.
constexpr int kOversampling = 4;
/// Window sizes and zooms come and go; the cache starts afresh at this many glyphs.
constexpr size_t kMostGlyphs = 20000;

using FacePtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The first call starts the library. The result is null when starting it or opening the file
// fails.
FacePtr Open(const char* file) {
    FacePtr face(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (face) {
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    } else {
        LogError(std::string("Cannot open the font ") + file);
    }
    return face;
}

/// The face that has the character, at that size. A character that none has becomes the missing mark.
TTF_Font* FaceFor(char32_t& character, bool bold, int size) {
    // Opened once, at the first call; a file that failed stays null and is passed over from then
    // on. The last face serves both weights, so its characters look the same in bold.
    static const std::array faces{Open(kRegularFile), Open(kBoldFile), Open(kFallbackFile)};
    for (const char32_t wanted : {character, kMissingMark}) {
        for (TTF_Font* face : {faces[bold].get(), faces.back().get()}) {
            if (!face || !TTF_GlyphIsProvided32(face, wanted)) continue;
            character = wanted;
            TTF_SetFontSize(face, size);
            return face;
        }
    }
    return nullptr;
}

/// Ink from 0 to 1, the top row first.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> ink;

    float& At(int x, int y) { return ink[static_cast<size_t>(y) * width + x]; }
};

/// Grows the shape by sweeping the distance to it across the picture, down and then up.
void Spread(Coverage& shape, float radius) {
    constexpr struct {
        int x, y;
        float length;
    } kFromAbove[] = {{0, -1, 1},      {-1, -1, 1.414f}, {1, -1, 1.414f}, {-2, -1, 2.236f},
                      {2, -1, 2.236f}, {-1, -2, 2.236f}, {1, -2, 2.236f}};
    // Each cell becomes its distance from the shape: 0 for full ink, 0.25 for ink of 0.75, and
    // radius + 1 for none, which is far enough to end without ink.
    for (float& cell : shape.ink) cell = cell > 0 ? 1 - cell : radius + 1;
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int y = 0; y < shape.height; ++y) {
            float* row = &shape.At(0, y);
            for (const auto [dx, dy, length] : kFromAbove) {
                if (y + dy < 0) continue;
                const float* above = &shape.At(0, y + dy);
                for (int x = std::max(0, -dx), end = shape.width - std::max(0, dx); x < end; ++x)
                    row[x] = std::min(row[x], above[x + dx] + length);
            }
            for (int x = 1; x < shape.width; ++x) row[x] = std::min(row[x], row[x - 1] + 1);
        }
        // Reversing the whole array turns the picture by 180 degrees, so the second sweep reaches
        // from below and from the right with the same offsets. The second reversal turns it
        // upright again.
        std::ranges::reverse(shape.ink);
    }
    // With a radius of 4, a cell at distance 4 gets full ink, one at 4.5 half and one at 5 none,
    // so the edge stays soft.
    for (float& cell : shape.ink) cell = Clamp01(radius + 1 - cell);
}

// Each block of 4 by 4 cells becomes one pixel with their mean as its alpha: 8 full cells of 16
// give 0.5. The sides of the shape must be multiples of kOversampling, as Draw makes them.
Bitmap AverageDown(Coverage& shape) {
    Bitmap bitmap(shape.width / kOversampling, shape.height / kOversampling);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            float sum = 0;
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                sum += shape.At(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
            }
            bitmap.At(x, y) = Pixel::From(kWhite.WithAlpha(sum / (kOversampling * kOversampling)));
        }
    }
    return bitmap;
}

Glyph Draw(GlyphRequest request) {
    TTF_Font* face = FaceFor(request.character, request.bold, std::max(1, RoundToInt(request.size * kOversampling)));
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!face || TTF_GlyphMetrics32(face, request.character, &left, &right, &bottom, &top, nullptr) != 0) return {};
    if (left >= right || bottom >= top) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, request.character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // Phase 1 gives 1 * 4 / 2 = 2 cells, half a pixel to the right.
    const int shift = request.phase * kOversampling / kPhases;
    const float room = request.spread + 0.5f;
    // The bounds are whole pixels, with y pointing up. Without shift or spread, a left of 3 gives
    // 3 / 4 - 0.5 = 0.25, so 0, and a right of 30 gives 7.5 + 0.5 = 8: a shape 32 cells wide.
    const Vec2 low = glm::floor(Vec2(left + shift, bottom) / float{kOversampling} - room);
    const Vec2 high = glm::ceil(Vec2(right + shift, top) / float{kOversampling} + room);
    Coverage shape{ToInt(high.x - low.x) * kOversampling, ToInt(high.y - low.y) * kOversampling};
    shape.ink.resize(static_cast<size_t>(shape.width) * shape.height);

    // The surface's column that falls on the shape's first one, negative when the shape begins
    // further left. With a left of -5, a low.x of -2 and no shift it is 5 - 8 = -3, so the surface
    // starts in the shape's column 3.
    const int firstColumn = std::max(0, -left) + ToInt(low.x) * kOversampling - shift;
    const int firstRow = std::max(TTF_FontAscent(face), top) - ToInt(high.y) * kOversampling;
    const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
    for (int y = std::max(0, -firstRow); y < std::min(shape.height, surface->h - firstRow); ++y) {
        for (int x = std::max(0, -firstColumn); x < std::min(shape.width, surface->w - firstColumn); ++x) {
            shape.At(x, y) = (pixels[(firstRow + y) * (surface->pitch / 4) + firstColumn + x] >> 24) / 255.f;
        }
    }
    if (request.spread > 0) Spread(shape, request.spread * kOversampling);
    return {Sprite::FromBitmap(AverageDown(shape)), Rect::FromCorners(low, high)};
}

}  // namespace

float Advance(char32_t character, bool bold) {
    static std::unordered_map<char32_t, float> known[2];
    // The entry starts at 0 and stays so when no face can draw the character, which is then not
    // looked up again.
    const auto [entry, isNew] = known[bold].try_emplace(character, 0);
    if (TTF_Font* face = isNew ? FaceFor(character, bold, kMeasuringSize) : nullptr) {
        int advance = 0;
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

namespace {

/// Every new text looks up each of its glyphs, and a fight shows a score of new numbers a second.
struct GlyphKey {
    char32_t character;
    bool bold;
    int size, spread, phase;

    bool operator==(const GlyphKey&) const = default;
};

struct HashGlyph {
    size_t operator()(const GlyphKey& key) const {
        uint64_t hash = key.character;
        for (const int part : {int{key.bold}, key.size, key.spread, key.phase}) {
            // A product's low bits depend only on the low bits of its factors, so the shift at the
            // end brings the high ones down to where they help to choose a bucket.
            hash = (hash ^ static_cast<uint32_t>(part)) * 0x9E3779B97F4A7C15u;
        }
        return hash ^ hash >> 29;
    }
};

}  // namespace

const Glyph& Rasterise(const GlyphRequest& request) {
    static std::unordered_map<GlyphKey, Glyph, HashGlyph> known;
    // This must come before the insertion, or the new entry would be lost too. It ends every
    // reference returned earlier, so a caller that keeps a picture has to hold its sprite pointer.
    if (known.size() >= kMostGlyphs) known.clear();
    const auto [entry, isNew] =
        known.try_emplace({request.character, request.bold, RoundToInt(request.size * kOversampling),
                           RoundToInt(request.spread * kOversampling), request.phase});
    if (isNew) entry->second = Draw(request);
    return entry->second;
}

}  // namespace gf::Font
