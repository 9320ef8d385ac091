#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/MonoSingleton.h"
#include "data/patch/PatchRecords.h"
#include "engine/assets/Asset.h"

namespace gf {

class AudioClip;
class Bundle;

/// Gets assets out of bundles: by asset code from the downloaded ones, by file name from those in the app package.
/// A load whose bundle cannot be had never calls `result`; a file that a bundle lacks gives an empty list.
/// With Asset for T, a picture gives its texture and then its sprites.
class AssetLoader : public MonoSingleton<AssetLoader> {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// A scene's preload is running.
    bool isReading = false;

    /// The app's version a.b.c as one number; 0 for any other form.
    static int currentBundleVersion();
    static int BundleVersionOf(std::string_view appVersion);
    static std::string GetStreamingAssetsPath(const std::string& file);

    /// Starts the preload of a scene, in place of the last one's.
    void init(const std::string& sceneName, const std::string& optional);
    /// Empty unless it was preloaded.
    AssetList GetAssets(const std::string& assetcode) const;
    AssetList GetAssetsAndConvertToSprite(const std::string& assetcode) const { return GetAssets(assetcode); }
    // The first of a code's preloaded assets, or none.
    std::shared_ptr<Asset> GetAssetsAndConvertToObject(const std::string& assetcode) const;
    std::shared_ptr<AudioClip> GetAssetsAndConvertToSound(const std::string& assetcode) const;

    template <class T>
    Routine LoadAsset(std::string assetCode, std::function<void(List<T>)> result) {
        return LoadByCode(std::move(assetCode), Typed<T>(std::move(result)));
    }

    template <class T>
    Routine LoadLocalAsset(std::string pathX, std::string filename, std::function<void(List<T>)> result) {
        return LoadLocal(std::move(pathX), std::move(filename), Typed<T>(std::move(result)));
    }

    /// Every file of the bundle, by its name without the extension, or by "folder_name".
    Routine LoadLocalAllAsset(std::string pathX, std::function<void(std::map<std::string, AssetList>)> result,
                              bool combineWithParentFolderName);

private:
    using Receiver = std::function<void(AssetList)>;

    template <class T>
    static Receiver Typed(std::function<void(List<T>)> result) {
        return [result = std::move(result)](const AssetList& assets) { result(AssetsOfType<T>(assets)); };
    }

    void Clear() { AssetBunleDict.clear(); }
    void DoNextLoad();
    Routine DownloadAndCache(std::string url, int version, std::string assets);
    Routine LoadByCode(std::string assetCode, Receiver result);
    Routine LoadLocal(std::string pathX, std::string filename, Receiver result);
    RoutineOf<std::shared_ptr<Bundle>> GetLocalBundle(std::string pathX);

    /// The preloaded assets, by their path in the bundle.
    std::map<std::string, AssetList> AssetBunleDict;
    std::deque<LoadMsgQueue> loadQueue;
    RoutineHandle preload_;
};

}  // namespace gf
