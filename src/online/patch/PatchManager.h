#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "data/patch/PatchRecords.h"

namespace gf {

class Bundle;

/// Downloads and indexes the listed bundles once, at the title, and from then on hands out loaded bundles.
class PatchManager : public MonoSingleton<PatchManager> {
public:
    /// The progress text that the loading box shows.
    std::string log;
    /// True until the patch run has finished.
    bool downloading = true;
    /// The box clears this when it has closed.
    bool showingBox = false;
    /// Lets the patch run begin.
    bool startProcess = false;

    /// None when it cannot be had, which is remembered until the next Reset. Loads are queued as tasks, so that they
    /// never overlap: never await this from inside a task.
    RoutineOf<std::shared_ptr<Bundle>> getAssetBundle(std::string url, int version);
    // What was loaded from a bundle stays with whoever holds it.
    void Unload(const std::string& url, int version) { dictAssetBundleRefs.erase({url, version}); }
    void Reset() { dictAssetBundleRefs.clear(); }

    void ShowLoadingBox();
    void EndLoadingBox();

protected:
    void OnStart() override { StartRoutine(BeginRun()); }

private:
    struct AssetBundleRef {
        std::shared_ptr<Bundle> assetBundle;
    };

    Routine BeginRun();
    void checkVersion();
    void init();
    void DoNextPatch();
    Routine PatchCheck(std::string url, int version);
    void ShowProgress(const char* activity, float progress);
    Routine CreatePatchDetail();
    RoutineOf<bool> IndexBundle(MasterPatch row);

    Routine DoGetAssetBundle(std::string url, int version, std::shared_ptr<AssetBundleRef> result);
    Routine ReInitPatch(std::string url, int version);

    int downloaded = 1, maxPatch = 0;
    std::deque<PatchMsgQueue> patchQueue;
    Ref<Object> loadbox;
    /// By address and version.
    std::map<std::pair<std::string, int>, AssetBundleRef> dictAssetBundleRefs;
};

}  // namespace gf
