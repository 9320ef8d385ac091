#pragma once

#include <unordered_map>

#include "core/MonoSingleton.h"

namespace gf {

class HideGameObjectReference;

/// Decides which field objects are near enough to be shown. The farther one is, the longer its last answer stands.
class ActiveObjectManager : public MonoSingleton<ActiveObjectManager> {
public:
    bool CheckActive(HideGameObjectReference& g, float currTime, Vec3 playerPosi);

protected:
    void OnStart() override { isReady = true; }

private:
    struct activedata {
        float lastDisTance = 0;
        /// The game time and the answer of the last check.
        float t = -1;
        bool v = false;
    };

    bool isReady = false;
    std::unordered_map<int, activedata> timeList;
};

}  // namespace gf
