// The rows of the asset master and of the patch database. Only MVersion's table adds an "s" to the record's name.
#pragma once

#include <string>

#include "core/SplitValue.h"

namespace gf {

/// A bundle to download.
struct MasterPatch {
    static constexpr std::string_view kName = "MasterPatch";

    int id = 0;
    std::string platForm;
    /// Holds "&myassetname=" followed by the bundle's name.
    std::string bundleUrl;
    int version = 0;
    FIELDS(id, platForm, bundleUrl, version)
};

/// An asset, or a pattern of assets, to load before a scene starts.
struct LoadList {
    static constexpr std::string_view kName = "LoadList";

    int id = 0;
    std::string sceneName, optional, assetCode;
    FIELDS(id, sceneName, optional, assetCode)
};

/// The version of the whole set of bundles. Only `androidPatch` is consulted.
struct MVersion {
    static constexpr std::string_view kName = "MVersion";

    int id = 0;
    std::string androidPatch, iosPatch, androidVer, iosVer;
    FIELDS(id, androidPatch, iosPatch, androidVer, iosVer)
};

/// An entry of the index: where the asset with a code is found.
struct PatchDetail {
    static constexpr std::string_view kName = "PatchDetail";

    int_ id;
    /// Its bundle's MasterPatch row.
    int_ masterId;
    /// Its name in the bundle.
    std::string path;
    std::string assetCode;
    FIELDS(id, masterId, path, assetCode)
};

/// The version that the index belongs to, or is to be rebuilt for.
struct PatchVersion {
    static constexpr std::string_view kName = "PatchVersion";

    int id = 0;
    std::string version;
    bool needReload = false;
    FIELDS(id, version, needReload)
};

/// A bundle waiting to be patched.
struct PatchMsgQueue {
    std::string url;
    int version = 0;
};

/// An asset waiting to be preloaded; `assets` is its name in the bundle.
struct LoadMsgQueue {
    std::string url;
    int version = 0;
    std::string assets;

    bool operator==(const LoadMsgQueue&) const = default;
};

}  // namespace gf
