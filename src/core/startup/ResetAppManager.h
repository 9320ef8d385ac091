#pragma once

#include "core/MonoSingleton.h"
#include "engine/FreshStart.h"

namespace gf {

class ResetAppManager : public MonoSingleton<ResetAppManager> {
public:
    /// Set before a restart to have the next patch run empty the download cache.
    static inline bool ClearCacheFlag = false;
    static inline const KeptForGood keptForGood_{[] { ClearCacheFlag = false; }};

    /// Tears the game down and starts again from the launch scene, within the same process.
    void RestartApp();

protected:
    void OnStart() override { object().KeepAcrossScenes(); }
};

}  // namespace gf
