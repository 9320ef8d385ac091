#pragma once

#include <string>

#include "engine/object/Object.h"

namespace gf {

/// What the watcher keeps on each object that it shows and hides.
class HideGameObjectReference final : public Component {
public:
    int InstanceId() {
        ini();
        return InstanceId_;
    }
    const std::string& ObjName() {
        ini();
        return ObjName_;
    }

    /// The watcher leaves the object as it is.
    bool SkipMe = false;
    /// How far the main character was at the check before the last one.
    float LastCheckDistance = 0;
    FIELDS(SkipMe)

protected:
    void OnStart() override { ini(); }

private:
    void ini() {
        if (std::exchange(isInit, true)) return;
        InstanceId_ = object().instanceId();
        ObjName_ = object().name();
    }

    int InstanceId_ = 0;
    std::string ObjName_;
    bool isInit = false;
};

}  // namespace gf
