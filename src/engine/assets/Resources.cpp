/*
 * Serves the package's built-in files from an index of relative paths, scanned at first use.
 * Pictures go from there, or from a packaged bundle, through the asset loader into sheets of
 * sprites that are kept by name. The index, bundles, sheets and reported names are shared by all
 * the functions here, and nothing locks them.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <map>

#include "engine/FreshStart.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace gf::Resources {
namespace {

/// Every resource file, with its bytes when it was provided in memory.
using Index = std::map<std::string, std::optional<std::string>>;

Index PackagedFiles() {
    Index files;
    const Path folder = PackageFolder() / "resources";
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        // Cuts off the folder and the slash after it, leaving a key such as "ui/a.png". Its empty
        // optional means that the bytes are on disk.
        if (entry.is_regular_file()) files[entry.path().native().substr(folder.native().size() + 1)];
    }
    return files;
}

std::optional<Index> gFiles;
std::map<std::string, std::shared_ptr<Bundle>> gBundles;
std::map<std::string, std::vector<SpritePtr>> gSheets;
std::set<std::string> gReported;

// All four go together, so no sheet or bundle outlasts the index.
const KeptForGood kept([] {
    gFiles.reset();
    gBundles.clear();
    gSheets.clear();
    gReported.clear();
});

Index& Files() {
    if (!gFiles) gFiles = PackagedFiles();
    return *gFiles;
}

// The package's files stay as they are while the game runs, so its pictures are read again rather than kept.

AssetList LoadFromPackagedBundle(const std::string& bundleName, const std::string& file) {
    // Kept in the map because pictures loaded with readAgain go back to the bundle for their
    // bytes. One that failed to open stays null and is tried again.
    auto& bundle = gBundles[bundleName];
    if (!bundle) bundle = Bundle::Open(PackageFolder() / "bundles" / Path(bundleName).filename());
    return bundle ? bundle->Load(file, true) : AssetList();
}

const std::vector<SpritePtr>& LoadSheet(const std::string& name) {
    // The entry goes in before loading, so a name that yields nothing is not loaded twice. Entries
    // of a map stay put, which keeps the returned reference valid as others are added.
    const auto [sheet, isNew] = gSheets.try_emplace(name);
    if (!isNew) return sheet->second;
    // "fx:smoke/a" loads "smoke/a.png" from the bundle "fx".
    const size_t colon = name.find(':');
    const AssetList assets = colon == name.npos
                                 ? LoadAssetFile(name + ".png", ReadBytes, true)
                                 : LoadFromPackagedBundle(name.substr(0, colon), name.substr(colon + 1) + ".png");
    return sheet->second = AssetsOfType<Sprite>(assets);
}

}  // namespace

bool Exists(const std::string& file) { return Files().contains(file); }

std::optional<std::string> ReadBytes(const std::string& file) {
    const auto found = Files().find(file);
    if (found == Files().end()) return std::nullopt;
    return found->second ? found->second : ReadFile(PackageFolder() / "resources" / found->first);
}

AssetList LoadAll(const std::string& path) {
    AssetList assets;
    // Keys that begin with the path are neighbours in the map. upper_bound passes over an exact
    // match, so each key here is longer than the path and has a next character.
    for (auto file = Files().upper_bound(path); file != Files().end() && file->first.starts_with(path); ++file) {
        const char next = file->first[path.size()];
        // "ui" takes "ui.png" and "ui/a.png" but not "ui-old.png", which sorts before both: hence
        // no break.
        if (next != '.' && next != '/') continue;
        for (auto& asset : LoadAssetFile(file->first, ReadBytes, true)) assets.push_back(std::move(asset));
    }
    return assets;
}

SpritePtr LoadSprite(const std::string& name, const std::string& wantedAt) {
    const size_t hash = name.find('#');
    // Without '#' this is the first sprite. A number that cannot be parsed becomes -1 and fails
    // the range check.
    const int index = hash == name.npos ? 0 : ParseInt(name.substr(hash + 1)).value_or(-1);
    const std::vector<SpritePtr>& sheet = LoadSheet(name.substr(0, hash));
    if (index >= 0 && index < std::ssize(sheet)) return sheet[index];

    if (gReported.insert(name).second) {
        LogError(fmt::format("{}{}there is no picture '{}'", wantedAt, wantedAt.empty() ? "" : ": ", name));
    }
    return nullptr;
}

// Sheets already loaded are not rebuilt, so a picture has to be provided before its first
// LoadSprite.
void Provide(const std::string& file, std::string bytes) { Files()[file] = std::move(bytes); }

}  // namespace gf::Resources
