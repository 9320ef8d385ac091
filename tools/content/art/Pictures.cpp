/*
 * Draws the SVG files under art as PNG assets of their bundles and lays the results out on contact
 * sheets. Drawing takes two rounds, because some pictures show portraits that are themselves made
 * from drawn species sheets. The first round leaves those pictures waiting, then the portraits are
 * made and written into their SVG text, and the second round takes whatever still has no PNG. An
 * empty `png` is what marks a picture as not drawn.
 */
#include "content/art/Pictures.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "content/art/ArtLibrary.h"
#include "content/art/Portrait.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

constexpr float kDefaultUnit = 100;
constexpr int kContactHeight = 128;
constexpr std::string_view kSpeciesFolder = "art/character_texture/";
// Includes the opening quote, so that the whole quoted value can be swapped for a data address.
constexpr std::string_view kPortraitAddress = "\"portrait:";

using Numbers = std::vector<float>;

/// The numbers of an attribute of the root element: as many as `fallback` has, which stands in when it is absent.
Numbers RootNumbers(const Svg& svg, const std::string& attribute, const Numbers& fallback) {
    if (!svg.root.attributes.contains(attribute)) return fallback;
    std::istringstream text(svg.root.attributes.at(attribute));
    Numbers numbers;
    for (float number; text >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number, and only eof tells that from a proper
    // end. "1 2 x" is refused although two numbers were read, and so are numbers parted by commas.
    if (numbers.size() != fallback.size() || !text.eof()) {
        svg.Fail(svg.root.line, fmt::format("{} takes {} number(s)", attribute, fallback.size()));
    }
    return numbers;
}

struct Layout {
    // Pixels of the finished PNG, with data-scale already applied.
    int width, height;
    std::string cut;  // empty when everything is as by default
};

// The scale enlarges pixels, borders and pixels per unit together, so the size in units stays the
// same. A viewBox of "0 0 64 32" with a scale of 2 gives 128 x 64 pixels at 200 per unit, still
// 0.64 units wide. As 200 is not the default, such a picture gets a .cut even if nothing else is
// set.
Layout ReadLayout(const Svg& svg) {
    const Numbers whole{1, 1}, centre{0.5f, 0.5f}, none{0, 0, 0, 0};
    const Numbers box = RootNumbers(svg, "viewBox", none);
    const Numbers grid = RootNumbers(svg, "data-grid", whole);
    const Numbers pivot = RootNumbers(svg, "data-pivot", centre);
    const float scale = RootNumbers(svg, "data-scale", {1})[0];
    const float pixelsPerUnit = RootNumbers(svg, "data-unit", {kDefaultUnit})[0] * scale;
    Numbers border = RootNumbers(svg, "data-border", none);
    for (float& side : border) side = std::round(side * scale);

    Layout layout{static_cast<int>(std::lround(box[2] * scale)), static_cast<int>(std::lround(box[3] * scale))};
    // An absent viewBox arrives here as four zeros and is refused for its width of 0.
    if (box[0] != 0 || box[1] != 0 || layout.width <= 0 || layout.height <= 0) {
        svg.Fail(svg.root.line, "a picture needs a viewBox that starts at 0 0");
    }
    // A width of 100 in 3 columns leaves a remainder of 1 and fails. A grid of 0 fails too, since
    // fmod then gives NaN, which differs from 0.
    if (std::fmod(layout.width, grid[0]) != 0 || std::fmod(layout.height, grid[1]) != 0) {
        svg.Fail(svg.root.line, "data-grid does not cut the picture into whole pixels");
    }
    if (grid != whole || pivot != centre || pixelsPerUnit != kDefaultUnit || border != none) {
        layout.cut = fmt::format("grid: [{}]\npivot: [{}]\npixelsPerUnit: {}\nborder: [{}]\n", fmt::join(grid, ", "),
                                 fmt::join(pivot, ", "), pixelsPerUnit, fmt::join(border, ", "));
    }
    return layout;
}

struct Picture {
    std::string source;
    Layout layout;
    Drawing drawing;
    std::string png;
};

/// "art/BUNDLE/a/b.svg" gives "BUNDLE/a/".
std::string FolderInArt(const std::string& source) {
    // For a file directly in art/ both searches find the same slash and the result is empty, which
    // MakePictures refuses.
    const size_t start = source.find('/') + 1;
    return source.substr(start, source.rfind('/') + 1 - start);
}

// The first folder names the bundle and the rest is the path inside it: "art/ui/icons/bag.svg"
// goes to bundle "ui" as "icons/bag.png". Needs a folder that is not empty, or there is no slash
// to split at.
void AddToBundle(Build& build, const Picture& picture) {
    const std::string folder = FolderInArt(picture.source);
    const size_t slash = folder.find('/');
    const std::string bundle = folder.substr(0, slash), path = folder.substr(slash + 1) + picture.drawing.name;
    build.AddAsset(bundle, path + ".png", picture.png);
    if (!picture.layout.cut.empty()) build.AddAsset(bundle, path + ".cut", picture.layout.cut);
}

bool WaitsForPortraits(const Picture& picture) { return Contains(picture.drawing.svg, kPortraitAddress); }

/// Draws whichever pictures are still to be drawn and can be.
void Draw(Build& build, std::vector<Picture>& pictures) {
    build.ParallelFor(pictures.size(), [&](size_t i) {
        Picture& picture = pictures[i];
        // Makes the function fit to be called twice: finished pictures are not drawn again, and
        // those that lack a portrait are left for later.
        if (!picture.png.empty() || WaitsForPortraits(picture)) return;
        try {
            picture.png = RasteriseCached(build, picture.drawing.svg, picture.layout.width, picture.layout.height);
            AddToBundle(build, picture);
        } catch (const std::runtime_error& failure) {
            build.Error(picture.source, 1, failure.what());
        }
    });
}

/// Every species from the front, labelled with its asset code. Both sides go on contact sheets.
std::vector<LabelledPicture> DrawPortraits(Build& build, const std::vector<Picture>& pictures) {
    // Holds pointers into `pictures`, so that vector must not grow or lose its PNGs while
    // portraits are being drawn.
    std::map<std::string, const std::string*> sheets;
    for (const Picture& picture : pictures) {
        if (picture.source.starts_with(kSpeciesFolder)) sheets[picture.drawing.name] = &picture.png;
    }
    const std::vector<Value>& species = build.Table("tables/MMonsters.csv");
    std::vector<LabelledPicture> fronts(species.size()), backs(species.size());
    // Each species writes to its own index, so the parallel work appends to nothing shared and the
    // tiles keep the table's order.
    build.ParallelFor(species.size(), [&](size_t i) {
        const auto sheet = sheets.find(species[i]["assetCode"].AsText());
        // A species without a drawn sheet leaves its tiles empty, and they are dropped before the
        // sheets are laid out.
        if (sheet == sheets.end() || sheet->second->empty()) return;
        const int legs = species[i]["leg"].AsInt();
        fronts[i] = {sheet->first, DrawPortrait(build, *sheet->second, legs, Facing::Front)};
        backs[i] = {sheet->first, DrawPortrait(build, *sheet->second, legs, Facing::Back)};
    });
    for (auto* side : {&fronts, &backs}) std::erase_if(*side, [](const auto& tile) { return tile.png.empty(); });
    WriteContactSheet(build, "species-front", fronts, kContactHeight);
    WriteContactSheet(build, "species-back", backs, kContactHeight);
    return fronts;
}

}  // namespace

void MakePictures(Build& build) {
    const ArtLibrary library(build);
    std::vector<Picture> pictures;
    for (const std::string& source : build.Sources("art", ".svg")) {
        if (ArtLibrary::IsShared(source)) continue;
        build.Attempt([&] {
            const Svg design(source, build.Read(source));
            if (FolderInArt(source).empty()) design.Fail(1, "a picture belongs in a bundle's folder");
            const Layout layout = ReadLayout(design);
            // All variants of a design share one layout, as it is read from the root element.
            for (Drawing& drawing : library.Compose(design)) pictures.push_back({source, layout, std::move(drawing)});
        });
    }

    Draw(build, pictures);
    const std::vector<LabelledPicture> portraits = DrawPortraits(build, pictures);
    for (Picture& picture : pictures) {
        if (!picture.png.empty()) continue;
        for (const auto& [name, png] : portraits) {
            // The closing quote makes the match exact: the address of "AB" does not match inside
            // that of "ABC".
            const std::string address = fmt::format("{}{}\"", kPortraitAddress, name);
            std::string& svg = picture.drawing.svg;
            if (Contains(svg, address)) svg = ReplaceAll(svg, address, '"' + DataAddress(png) + '"');
        }
        // An address that is still there matched none of the portraits. The picture then stays
        // undrawn, as Draw passes over it.
        if (WaitsForPortraits(picture)) build.Error(picture.source, 1, "shows the portrait of an unknown species");
    }
    Draw(build, pictures);

    std::map<std::string, std::vector<LabelledPicture>> folders;
    for (Picture& picture : pictures) {
        if (picture.png.empty()) continue;
        // "art/ui/icons/bag.svg" gives "ui/icons/", then "ui-icons-", and without its last dash
        // "ui-icons".
        std::string name = ReplaceAll(FolderInArt(picture.source), "/", "-");
        name.pop_back();
        // The PNG can be moved out because this is its last use: both rounds and the portraits are
        // done.
        folders[name].push_back({picture.drawing.name, std::move(picture.png)});
    }
    for (const auto& [name, contents] : folders) WriteContactSheet(build, name, contents, kContactHeight);
}

std::string RasteriseCached(Build& build, const std::string& svg, int width, int height) {
    // The key names everything that the drawing depends on. Another input to Rasterise would have
    // to go in here as well, or old results would be taken for new ones.
    return build.Cached(fmt::format("picture 1 {}x{} {}", width, height, svg),
                        [&] { return Rasterise(svg, width, height); });
}

void WriteContactSheet(Build& build, const std::string& name, const std::vector<LabelledPicture>& pictures,
                       int maxHeight) {
    std::string recipe = fmt::format("contact sheet 1 {}", maxHeight);
    for (const LabelledPicture& picture : pictures) {
        // Label, content and order all enter the recipe, so renaming or reordering pictures also
        // makes a new sheet. A hash stands in for the bytes to keep it short.
        recipe += fmt::format(" {}:{:x}", picture.label, std::hash<std::string>{}(picture.png));
    }
    const std::string png = build.Cached(recipe, [&] { return DrawContactSheet(pictures, maxHeight); });
    const Path file = build.buildFolder() / "contact-sheets" / (name + ".png");
    if (ReadFile(file) != png) WriteFileSafely(file, png);
}

}  // namespace gf::content
