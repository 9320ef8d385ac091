/*
 * Finds bundles through PatchManager and hands out the assets in them. A scene's preload is a
 * chain: init fills loadQueue, DoNextLoad starts one DownloadAndCache, and that calls DoNextLoad
 * again until the queue is empty and isReading drops. Preloaded lists are stored by path, and
 * GetAssets turns an asset code into that path. The other loads bypass this store and pass their
 * assets straight to a callback.
 */
#include "online/patch/AssetLoader.h"

#include "data/patch/DbHelperAssetMaster.h"
#include "data/patch/DbHelperPatch.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "online/patch/PatchManager.h"

namespace gf {

int AssetLoader::currentBundleVersion() {
    static const int version = BundleVersionOf(Device::AppVersion());
    return version;
}

// Each part takes three decimal digits: "1.2.3" gives 1002003. A part that is no number counts as
// 0, and a total too large for an int is clamped. Order between versions holds for parts up to
// 999.
int AssetLoader::BundleVersionOf(std::string_view appVersion) {
    const std::vector<std::string> parts = Split(appVersion, '.');
    if (parts.size() != 3) return 0;
    int64_t version = 0;
    for (const std::string& part : parts) version = version * 1000 + ParseInt(part).value_or(0);
    return Saturate(version);
}

std::string AssetLoader::GetStreamingAssetsPath(const std::string& file) { return BundleCache::PackagedAddress(file); }

void AssetLoader::init(const std::string& sceneName, const std::string& optional) {
    // The old chain is stopped before the store is cleared, so it cannot add its assets to the new
    // scene's.
    preload_.Stop();
    PatchManager::Instance()->Reset();
    isReading = true;
    Clear();
    const auto entries = DbHelperPatch::Instance()->GetLoadMsgQueueBySceneNameAndOptional(sceneName, optional);
    loadQueue.assign(entries.begin(), entries.end());
    DoNextLoad();
}

void AssetLoader::DoNextLoad() {
    if (loadQueue.empty()) {
        isReading = false;
        return;
    }
    const LoadMsgQueue next = loadQueue.front();
    loadQueue.pop_front();
    preload_ = StartRoutine(DownloadAndCache(next.url, next.version, next.assets));
}

// A bundle that cannot be had is logged and skipped; the chain goes on, or isReading would stay
// true.
Routine AssetLoader::DownloadAndCache(std::string url, int version, std::string assets) {
    if (const auto bundle = co_await PatchManager::Instance()->getAssetBundle(url, version)) {
        AssetBunleDict[assets] = bundle->Load(assets);
    } else {
        LogError("ERROR : " + url + " Asset : " + assets);
    }
    DoNextLoad();
}

// An unknown code is logged, while a known one that was not preloaded quietly gives an empty list.
AssetList AssetLoader::GetAssets(const std::string& assetcode) const {
    const auto row = DbHelperPatch::Instance()->GetPatchDetailByAssetCode(assetcode);
    if (!row) {
        LogError("assetcode Error " + assetcode);
        return {};
    }
    const auto found = AssetBunleDict.find(row->path);
    return found == AssetBunleDict.end() ? AssetList() : found->second;
}

std::shared_ptr<Asset> AssetLoader::GetAssetsAndConvertToObject(const std::string& assetcode) const {
    return FirstOf(GetAssets(assetcode));
}

std::shared_ptr<AudioClip> AssetLoader::GetAssetsAndConvertToSound(const std::string& assetcode) const {
    return std::dynamic_pointer_cast<AudioClip>(GetAssetsAndConvertToObject(assetcode));
}

// Goes from the code to its patch row, then by masterId to the bundle's address and version. A
// missing row ends the load without a log.
Routine AssetLoader::LoadByCode(std::string assetCode, Receiver result) {
    const auto row = DbHelperPatch::Instance()->GetPatchDetailByAssetCode(assetCode);
    if (!row) co_return;
    const auto source = FirstOf(DbHelperAssetMaster::Instance()->GetMasterPatch(row->masterId.value()));
    if (!source) co_return;
    if (const auto bundle = co_await PatchManager::Instance()->getAssetBundle(source->bundleUrl, source->version)) {
        result(bundle->Load(row->path));
    } else {
        LogError("ERROR Asset : " + assetCode);
    }
}

Routine AssetLoader::LoadLocal(std::string pathX, std::string filename, Receiver result) {
    if (const auto bundle = co_await GetLocalBundle(pathX)) result(bundle->Load(filename));
}

// "ui/icons/sword.png" is filed as "sword", or as "icons_sword" with the folder name. Two assets
// with one key end the load with an error and no result, so neither silently replaces the other.
Routine AssetLoader::LoadLocalAllAsset(std::string pathX, std::function<void(std::map<std::string, AssetList>)> result,
                                       bool combineWithParentFolderName) {
    const auto bundle = co_await GetLocalBundle(pathX);
    if (!bundle) co_return;
    std::map<std::string, AssetList> files;
    for (const std::string& name : bundle->AssetNames()) {
        const Path path = name;
        const std::string folder = combineWithParentFolderName ? path.parent_path().filename().string() + "_" : "";
        const std::string key = folder + path.stem().string();
        if (!files.emplace(key, bundle->Load(name)).second) {
            LogError(pathX + " holds two assets called " + key);
            co_return;
        }
    }
    result(std::move(files));
}

RoutineOf<std::shared_ptr<Bundle>> AssetLoader::GetLocalBundle(std::string pathX) {
    const std::string address = GetStreamingAssetsPath(pathX);
    // Packaged bundles take the app's version as their own, so a new app version asks for them
    // under a new key.
    const auto bundle = co_await PatchManager::Instance()->getAssetBundle(address, currentBundleVersion());
    if (!bundle) LogError("ERROR Asset : " + address);
    co_return bundle;
}

}  // namespace gf
