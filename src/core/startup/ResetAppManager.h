#pragma once

#include "core/MonoSingleton.h"

namespace gf {

class ResetAppManager : public MonoSingleton<ResetAppManager> {
public:
    /// Set before a restart to have the next patch run empty the download cache.
    static inline bool ClearCacheFlag = false;
};

}  // namespace gf
