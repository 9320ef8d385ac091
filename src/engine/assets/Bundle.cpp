/*
 * Finds files in a zip through a map from lower-case path to the archive's own spelling, filled
 * once on construction. Loading matches in lower case but reads by that original spelling.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/assets/AssetFile.h"
#include "engine/base/Strings.h"

namespace gf {

std::shared_ptr<Bundle> Bundle::Open(const Path& file) {
    auto archive = Archive::Open(file);
    return archive ? std::make_shared<Bundle>(std::move(archive)) : nullptr;
}

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {
    for (const std::string& name : archive_->Names()) {
        // Of two names that differ only in letter case, emplace keeps the first.
        if (IsAssetFile(name)) namesByLowerCase_.emplace(ToLower(name), name);
    }
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : namesByLowerCase_) names.push_back(entry.first);
    return names;
}

AssetList Bundle::Load(std::string_view name, bool readAgain) const {
    // The slash lets "b.png" match "art/b.png" but not "art/ab.png".
    const std::string wanted = ToLower(name), inAnyFolder = "/" + wanted;
    auto found = namesByLowerCase_.find(wanted);
    if (found == namesByLowerCase_.end()) {
        // Goes in sorted order, so among several folders the first path wins.
        found = std::ranges::find_if(namesByLowerCase_,
                                     [&](const auto& entry) { return entry.first.ends_with(inAnyFolder); });
    }
    if (found == namesByLowerCase_.end()) return {};
    return LoadAssetFile(found->second, [this](const std::string& file) { return archive_->Read(file); }, readAgain);
}

}  // namespace gf
