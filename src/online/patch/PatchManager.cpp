/*
 * Downloads the bundles the master data lists, indexes their assets when the stored patch version
 * asks for it, and serves bundles to other code. The run goes from BeginRun through checkVersion
 * to init, which fills patchQueue; DoNextPatch and PatchCheck then take turns until the queue is
 * empty and CreatePatchDetail finishes. Progress travels through log, which the loading box shows.
 * Apart from the run, getAssetBundle fetches on demand and remembers each result by address and
 * version.
 */
#include "online/patch/PatchManager.h"

#include "core/loop/TaskRunner.h"
#include "core/startup/ResetAppManager.h"
#include "data/patch/DbHelperAssetMaster.h"
#include "data/patch/DbHelperPatch.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/Clock.h"
#include "field/registry/InputUtil.h"
#include "online/InternetStatus.h"
#include "online/patch/AssetLoader.h"
#include "online/patch/LoadingBoxManager.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

constexpr float kStallSeconds = 10;
constexpr const char* kChecking = "Data Checking..";
constexpr const char* kDownloading = "Data Downloading..";

// Two things empty the cache: a raised flag, which is used up here, and a save stamped with
// another bundle version. The new stamp is saved, so a restart of init after a stall normally
// finds neither and keeps what was downloaded.
void ClearCacheIfDue() {
    if (std::exchange(ResetAppManager::ClearCacheFlag, false)) BundleCache::Clear();

    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    if (saves->pData.appVersion == AssetLoader::currentBundleVersion()) return;
    saves->pData.appVersion = AssetLoader::currentBundleVersion();
    saves->Save();
    BundleCache::Clear();
}

}  // namespace

Routine PatchManager::BeginRun() {
    co_await WaitUntil([] { return InternetStatus::Instance() && InternetStatus::Instance()->IsReady(); });
    co_await WaitUntil([this] { return startProcess; });
    ShowLoadingBox();
    log = kChecking;
    checkVersion();
}

// The stored version is updated only if both rows exist and differ. This comes before init because
// CreatePatchDetail reads the stored row again later.
void PatchManager::checkVersion() {
    const auto stored = DbHelperPatch::Instance()->GetPatchVersion();
    const auto shipped = DbHelperAssetMaster::Instance()->GetMVersion();
    if (stored && shipped && shipped->androidPatch != stored->version) {
        DbHelperPatch::Instance()->UpdatePatchVersion(shipped->androidPatch);
    }
    init();
}

void PatchManager::init() {
    // Counts from one, as the number of the bundle in progress and not of those finished.
    downloaded = 1;
    ClearCacheIfDue();
    patchQueue.clear();
    Reset();
    StartRoutine(SpriteStore::Instance()->InitIE());
    for (const auto& row : DbHelperAssetMaster::Instance()->GetMasterPatch()) {
        patchQueue.push_back({row->bundleUrl, row->version});
    }
    maxPatch = std::ssize(patchQueue);
    log = Format("{0}/{1}", downloaded, maxPatch);
    DoNextPatch();
}

void PatchManager::DoNextPatch() {
    if (patchQueue.empty()) {
        StartRoutine(CreatePatchDetail());
        return;
    }
    const PatchMsgQueue next = patchQueue.front();
    patchQueue.pop_front();
    StartRoutine(PatchCheck(next.url, next.version));
}

Routine PatchManager::PatchCheck(std::string url, int version) {
    // The box raises isShowing in its own start, so the first download waits for it.
    co_await WaitUntil([] { return LoadingBoxManager::isShowing; });
    downloading = true;
    ShowProgress(kChecking, 0);
    co_await NextFrame();

    BundleRequest request(url, version);
    float idleSeconds = 0, lastProgress = 0;
    while (!request.Poll()) {
        // The exchange stores the new progress and returns the former one; when they differ, the
        // idle time starts again from zero.
        if (std::exchange(lastProgress, request.Progress()) != request.Progress()) idleSeconds = 0;
        idleSeconds += Clock::Delta();
        // Ten seconds without progress start the whole queue over. Leaving here also skips
        // DoNextPatch below, or two chains would run at once.
        if (idleSeconds >= kStallSeconds) co_return init();
        ShowProgress(kDownloading, lastProgress);
        co_await NextFrame();
    }
    // Being offline is no fault: the game goes on with what it has.
    if (!request.bundle()) LogInfo("WWWダウンロードにエラーがありました:" + request.error());
    ++downloaded;
    DoNextPatch();
}

// Half of the third of eight bundles reads "Data Downloading..50% (3/8)".
void PatchManager::ShowProgress(const char* activity, float progress) {
    log = Format("{0}{1:00}% ({2}/{3})", activity, ToInt(progress * 100), downloaded, maxPatch);
}

// A bundle that fails to index does not stop the others, but the reload flag is then kept, so a
// later run indexes again. Without that flag the index is left as it is.
Routine PatchManager::CreatePatchDetail() {
    const auto stored = DbHelperPatch::Instance()->GetPatchVersion();
    if (stored && stored->needReload) {
        bool complete = DbHelperPatch::Instance()->ResetPatchDetail();
        const auto rows = DbHelperAssetMaster::Instance()->GetMasterPatch();
        for (const auto& row : rows) {
            if (!co_await IndexBundle(*row)) complete = false;
        }
        DbHelperPatch::Instance()->InitList();
        if (complete) DbHelperPatch::Instance()->ClearFlagPatchVersion();
    }
    log = "Complete";
    // init started the sprite store; the box stays up until that is ready too.
    co_await WaitUntil([] { return SpriteStore::Instance()->IsInit; });
    EndLoadingBox();
    Reset();
    downloading = false;
}

// Adds one row per asset name and stops at the first that fails. It waits a frame for each name,
// so the count in the log can be seen to move.
RoutineOf<bool> PatchManager::IndexBundle(MasterPatch row) {
    const std::shared_ptr<Bundle> bundle = co_await getAssetBundle(row.bundleUrl, row.version);
    if (!bundle) co_return false;
    const std::vector<std::string> names = bundle->AssetNames();
    bool complete = true;
    for (size_t i = 0; complete && i < names.size(); ++i) {
        log = Format("{0}({1}/{2})", kChecking, i + 1, names.size());
        co_await NextFrame();
        const std::optional<std::string> code = DbHelperPatch::AssetCode(row.bundleUrl, names[i]);
        if (!code) LogError(row.bundleUrl + " names no bundle, so it cannot be indexed");
        complete = code && DbHelperPatch::Instance()->AddPatchDetail({0, row.id, names[i], *code});
    }
    // Reached after a failed row as well, so a bundle that was fetched is let go either way.
    Unload(row.bundleUrl, row.version);
    co_return complete;
}

RoutineOf<std::shared_ptr<Bundle>> PatchManager::getAssetBundle(std::string url, int version) {
    // Shared, because the task still runs when the routine that asked has died.
    const auto result = std::make_shared<AssetBundleRef>();
    co_await TaskRunner::Instance()->SyncTask(DoGetAssetBundle(url, version, result), {}, "getAssetBundle " + url);
    co_return result->assetBundle;
}

// An address and version already on record is answered without a new request.
Routine PatchManager::DoGetAssetBundle(std::string url, int version, std::shared_ptr<AssetBundleRef> result) {
    const std::pair key(url, version);
    if (!dictAssetBundleRefs.contains(key)) co_await ReInitPatch(url, version);
    *result = dictAssetBundleRefs.at(key);
}

Routine PatchManager::ReInitPatch(std::string url, int version) {
    BundleRequest request(url, version);
    co_await WaitUntil([&request] { return request.Poll(); });
    // A failed request is recorded too, as an empty bundle: the caller reads the entry with at(),
    // and later calls get the same empty answer while it stays.
    dictAssetBundleRefs[{url, version}] = {request.bundle()};
    if (!request.bundle()) LogInfo(url + " ERROR");
}

void PatchManager::ShowLoadingBox() {
    // At most one box is up at a time; the box itself clears the flag when it has closed.
    if (showingBox) return;
    showingBox = true;
    log = kChecking;
    loadbox = InputUtil::Instance()->GetPrefabs(InputUtil::PARTS::util_loadingBox)->Clone();
}

void PatchManager::EndLoadingBox() {
    if (loadbox) loadbox->Get<LoadingBoxManager>()->End();
}

}  // namespace gf
