#pragma once

#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "presentation/animation/IUIPlayableObjectNew.h"
#include "presentation/animation/ObjectAnimationData.h"

namespace gf {

/// Named sequences of tweens on one object, such as a panel's "on", "off" and "default".
class ObjectAnimationNew : public Component, public IUIPlayableObjectNew {
public:
    bool IsProcessing() override { return !dontWaitForMe && _co; }
    void Play(const std::string& key, const std::string& cycleKey = "",
              std::optional<float> overrideTime = {}) override;
    /// In unscaled time.
    void PlayIndependentUpdate(const std::string& key);
    std::vector<std::string> AllKeys() const override;
    void Reset() override;
    void SetBufferValue() override;
    Ref<ObjectAnimationGroupPlayerNew> MyFirstGroupPlayer() override;

    /// A looping element needs it, or its group never calls back.
    bool dontWaitForMe = false;
    bool loopOn = false;
    /// Played when it starts and whenever it is enabled again.
    std::string autoStartAnimationKey;
    std::vector<ObjectAnimationDataGroup> aniData;

    FIELDS(dontWaitForMe, loopOn, autoStartAnimationKey, aniData)

protected:
    void OnCreate() override { SetBufferValue(); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Request {
        std::string key, cycleKey;
        std::optional<float> overrideTime;
        bool unscaled = false;
    };

    void Begin(Request request);
    Routine PlayKey(Request request);
    std::vector<Tween> Launch(const ObjectAnimationData& entry, const Request& request);
    const ObjectAnimationData* FindEntry(const std::string& key, size_t index) const;

    RoutineHandle _co;
    /// Each puts one base value back.
    std::vector<std::function<void()>> restorers_;
    bool _isReady = false;
    Ref<ObjectAnimationGroupPlayerNew> _myFirstPlayer;
};

}  // namespace gf
