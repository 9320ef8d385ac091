#pragma once

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"

namespace gf {

/// Every change of scene goes through here: it covers the screen, loads, waits for the loaders and uncovers again.
class ChangeSceneManager : public MonoSingleton<ChangeSceneManager> {
public:
    void LoadScene(SCENE scene);
    /// From when the cover is up until it has gone again.
    bool IsLoading() const { return loadingScene; }

protected:
    void OnStart() override { StartRoutine(OpenTitle()); }

private:
    Routine OpenTitle();
    /// `request` numbers the call of LoadScene that asked for it.
    Routine Load(SCENE scene, int request);
    Routine SwapScenes(SCENE scene);
    Routine Watch(RoutineHandle coco, int request);
    bool IsSuperseded(int request) const { return request != latestRequest_; }

    bool loadingScene = false;
    int latestRequest_ = 0;
};

}  // namespace gf
