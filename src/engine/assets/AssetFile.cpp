/*
 * Turns a named file into assets. The extension picks a loader from a table, and the loader gets
 * the bytes together with the reader, because a picture may have a ".cut" file to fetch as well. A
 * picture yields its texture followed by one sprite per grid cell, and a sound yields a single
 * clip.
 */
#include "engine/assets/AssetFile.h"

#include <fmt/format.h>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Yaml.h"

namespace gf {
namespace {

/// How a picture is cut into sprites: the ".cut" file beside it.
struct Cut {
    std::array<int, 2> grid{1, 1};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    std::array<float, 4> border{};

    FIELDS(grid, pivot, pixelsPerUnit, border)
};

constexpr int kMostCellsASide = 64;

AssetList LoadPicture(const std::string& name, std::string bytes, const ReadBytesByName& read, bool readAgain) {
    const std::string stem = Path(name).stem(), cutName = Path(name).replace_extension(".cut");
    // Either the texture gets a reader, which keeps copies of `read` and the name for later, or it
    // gets none.
    const auto texture = Texture::FromPng(stem, std::move(bytes),
                                          readAgain ? Texture::Reader([read, name] { return read(name); }) : nullptr);
    if (!texture) return {};
    const auto cutText = read(cutName);
    // Without a ".cut" file the default 1 by 1 grid makes the whole picture one sprite.
    const Cut cut = cutText ? FromValue<Cut>(ParseYaml(*cutText, cutName)) : Cut();
    // At least 1, so the division below is defined, and at most one column per pixel, so no cell
    // has zero width. A picture 100 wide in 3 columns gets cells of 33, and the last pixel column
    // belongs to no sprite.
    const int columns = Clamp(cut.grid[0], 1, std::min(kMostCellsASide, texture->width()));
    const int rows = Clamp(cut.grid[1], 1, std::min(kMostCellsASide, texture->height()));
    const Vec2 cell(texture->width() / columns, texture->height() / rows);

    AssetList assets{texture};
    for (int i = 0; i < columns * rows; ++i) {
        // Cells are counted along each row first: with 4 columns of 32 by 32 cells, number 5 is
        // column 1 of row 1, so its corner is (32, 32).
        const Vec2 corner = Vec2(i % columns, i / columns) * cell;
        auto sprite = std::make_shared<Sprite>(columns * rows > 1 ? fmt::format("{}_{}", stem, i) : stem, texture,
                                               Rect{corner.x, corner.y, cell.x, cell.y});
        sprite->pivot = cut.pivot;
        // Keeps a zero or negative scale in the ".cut" file from reaching the sprite.
        sprite->pixelsPerUnit = std::max(cut.pixelsPerUnit, 0.01f);
        sprite->border = cut.border;
        assets.push_back(std::move(sprite));
    }
    return assets;
}

AssetList LoadSound(const std::string& name, std::string bytes, const ReadBytesByName&, bool) {
    return {std::make_shared<AudioClip>(Path(name).stem(), std::move(bytes))};
}

// The loaders share one signature so that they fit the table; sounds ignore the last two
// arguments.
struct FileKind {
    std::string_view extension;
    AssetList (*load)(const std::string& name, std::string bytes, const ReadBytesByName& read, bool readAgain);
};

constexpr FileKind kFileKinds[] = {
    {".png", LoadPicture},
    {".ogg", LoadSound},
    {".wav", LoadSound},
    {".mp3", LoadSound},
};

// The match is case-sensitive, so "a.PNG" is of no known kind. The pointer leads into the constant
// table and stays valid.
const FileKind* KindOf(std::string_view name) {
    for (const FileKind& kind : kFileKinds) {
        if (name.ends_with(kind.extension)) return &kind;
    }
    return nullptr;
}

}  // namespace

bool IsAssetFile(std::string_view name) { return KindOf(name) != nullptr; }

AssetList LoadAssetFile(const std::string& name, const ReadBytesByName& read, bool readAgain) {
    AssetList assets;
    const FileKind* kind = KindOf(name);
    if (auto bytes = kind ? read(name) : std::nullopt) {
        // The list is assigned only when the loader returns, so one that throws leaves no partial
        // list.
        RunLogged([&] { assets = kind->load(name, std::move(*bytes), read, readAgain); });
    }
    return assets;
}

}  // namespace gf
