#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace gf {

using ReadBytesByName = std::function<std::optional<std::string>(const std::string& name)>;

/// The assets in the file `name`, by its extension; none when it is missing, damaged or of no known kind. With
/// `readAgain`, `read` stays good for as long as the assets are kept, and a picture keeps no copy of its file.
AssetList LoadAssetFile(const std::string& name, const ReadBytesByName& read, bool readAgain = false);

/// Whether files like this hold assets, rather than notes about another file.
bool IsAssetFile(std::string_view name);

}  // namespace gf
