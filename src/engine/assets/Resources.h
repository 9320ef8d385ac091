#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"

/// The built-in files of the app package, by path. A path that is not one of them is simply missing: it never reaches
/// the file system.
namespace gf::Resources {

// These take the file's extension.
bool Exists(const std::string& file);
std::optional<std::string> ReadBytes(const std::string& file);

/// The assets of the file at that path, given without its extension, or of all the files in that folder.
AssetList LoadAll(const std::string& path);

/// The first such asset at that path, or none.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const auto found = AssetsOfType<T>(LoadAll(path));
    return found.empty() ? nullptr : found.front();
}

/// "path" is a resource and "bundle:path" lies in a bundle of the package; "#2" after either picks a sheet's third
/// sprite. Loaded once. A missing one is logged once, after `wantedAt`, and gives none.
SpritePtr LoadSprite(const std::string& name, const std::string& wantedAt = "");

/// Adds or replaces a file, in memory only: for tests.
void Provide(const std::string& file, std::string bytes);

}  // namespace gf::Resources
