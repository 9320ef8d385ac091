#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/assets/Asset.h"

namespace gf {

/// An open zip file of assets. What was loaded from it outlives it.
class Bundle {
public:
    /// None when the file is missing or no bundle.
    static std::shared_ptr<Bundle> Open(const Path& file);
    explicit Bundle(std::unique_ptr<Archive> archive);

    /// The asset files' paths inside the bundle, in lower case and sorted.
    std::vector<std::string> AssetNames() const;
    /// By path or by file name alone, in any letter case. Empty when there is no such file. With `readAgain`, pictures
    /// keep no copy of their files, and the bundle must outlive them.
    AssetList Load(std::string_view name, bool readAgain = false) const;

private:
    std::unique_ptr<Archive> archive_;
    std::map<std::string, std::string> namesByLowerCase_;
};

}  // namespace gf
