/*
 * Builds a portrait by writing an SVG that places cells of a species' sheet on a fixed rig, and
 * rasterising that. The arrangement is worked out before the cache is asked, because its text is
 * part of the key: moving a piece of the rig therefore draws the portraits concerned anew.
 */
#include "content/art/Portrait.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/Build.h"
#include "content/art/Raster.h"
#include "engine/crypto/Crypto.h"

namespace gf::content {
namespace {

constexpr int kWidth = 336, kHeight = 264;
// Gives 96 pixels to a unit both ways (336 / 3.5 and 264 / 2.75), so the size and the viewBox have
// to change together.
constexpr std::string_view kViewBox = "-1.625 -2.6 3.5 2.75";

// The values are the columns of the sheet from the left, and are written into the SVG as x
// offsets.
enum Cell { kHeadFront, kHeadBack, kBody, kLimb };

/// A sprite of the rig: its centre in world units from the feet, and its drawing order from either side.
struct Piece {
    int legs;
    Cell cell;
    float x, y;
    int frontOrder, backOrder;
    float scale = 1;
    bool isMirrored = false;
};
// Leg counts other than 0, 2 and 4 match no piece and leave just the shadow.
constexpr Piece kRig[] = {
    {0, kHeadFront, 0, 1.0375f, 1, -1, 1.25f},
    {0, kLimb, 1.1f, 0.9f, -1, 1},
    {2, kLimb, -0.36f, 0.68f, -1, -1, 1, true},
    {2, kBody, 0, 0.875f, 0, 0},
    {2, kLimb, 0.32f, 0.68f, 1, 1},
    {2, kHeadFront, 0, 1.55f, 1, 1},
    {4, kBody, 0.25f, 0.875f, 0, 0},
    {4, kHeadFront, -0.35f, 1.3f, 1, -1},
    {4, kLimb, 1.35f, 1.15f, -1, 1},
};

std::string Arrange(int legs, Facing facing) {
    std::vector<Piece> pieces;
    std::ranges::copy_if(kRig, std::back_inserter(pieces), [legs](const Piece& piece) { return piece.legs == legs; });
    // Must be stable: on two legs the right limb and the head share order 1, and the head covers
    // the limb because it stands later in the rig.
    std::ranges::stable_sort(pieces, {}, facing == Facing::Front ? &Piece::frontOrder : &Piece::backOrder);

    std::string svg = R"(<ellipse cy="-.03" rx=".75" ry=".17" fill="#4a2c2a" opacity=".25"/>)";
    for (const Piece& piece : pieces) {
        // Only the head has a cell of its own for the back.
        const int cell = piece.cell == kHeadFront && facing == Facing::Back ? kHeadBack : piece.cell;
        // The rig's y points up and SVG's points down, hence the minus. Each cell fills a box from
        // -1 to 1, so a negative x scale mirrors it in place.
        svg +=
            fmt::format(R"svg(<g transform="translate({} {}) scale({} {})">)svg"
                        R"(<svg x="-1" y="-1" width="2" height="2" viewBox="{} 0 1 1"><use href="#sheet"/></svg></g>)",
                        piece.x, -piece.y, piece.isMirrored ? -piece.scale : piece.scale, piece.scale, cell);
    }
    return svg;
}

}  // namespace

std::string DrawPortrait(Build& build, const std::string& sheet, int legs, Facing facing) {
    const std::string pieces = Arrange(legs, facing);
    return build.Cached(fmt::format("portrait 1 {:x} {}", std::hash<std::string>{}(sheet), pieces), [&] {
        const std::string svg =
            fmt::format(R"(<svg viewBox="{}"><defs><image id="sheet" width="4" height="1" href="{}"/></defs>{}</svg>)",
                        kViewBox, DataAddress(sheet), pieces);
        return Rasterise(svg, kWidth, kHeight);
    });
}

std::string DataAddress(const std::string& png) { return "data:image/png;base64," + EncodeBase64(png); }

}  // namespace gf::content
