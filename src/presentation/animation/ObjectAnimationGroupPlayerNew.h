#pragma once

#include <map>

#include "engine/object/Object.h"
#include "presentation/animation/IUIPlayableObjectNew.h"

namespace gf {

/// Plays a key on every element of a panel that has it, and calls back once no element is processing. A play that is
/// stopped, or replaced by another of the same key, never calls back. Delays and times are on the game clock.
class ObjectAnimationGroupPlayerNew : public Component {
public:
    using Callback = std::function<void()>;

    void Play(const std::string& key, float delay = 0, Callback callback = {}, const std::string& cycleKey = "",
              float playAtTime = 0);
    /// First sets whether the elements with that key loop.
    void Play(const std::string& key, bool isLoop, float delay, Callback callback, const std::string& cycleKey);
    /// Every element jumps to the key's goals.
    void DirectPlay(const std::string& key, float delay = 0, Callback callback = {}, const std::string& cycleKey = "",
                    float playAtTime = 0);
    void PlayNextFrame(const std::string& key, float delay = 0, Callback callback = {},
                       const std::string& cycleKey = "", float playAtTime = 0);
    /// The elements' own plays go on.
    void Stop(const std::string& key) { _co[key].Stop(); }
    void StopAll();
    void Reset();
    void ResetBuffer();
    bool IsProcessing() const;
    void ReCheckChild(bool includeInActive = false);

    /// Its elements are not shared with an enclosing group.
    bool _privateGroup = false;
    std::vector<Ref<IUIPlayableObjectNew>> groupList;

    FIELDS(_privateGroup)

protected:
    void OnCreate() override { ReCheckChild(); }

private:
    struct Request {
        std::string key;
        float delay = 0;
        Callback callback;
        std::string cycleKey;
        float playAtTime = 0;
        std::optional<float> overrideTime;
    };

    void Begin(Request request);
    Routine BeginNextFrame(Request request);
    Routine PlayKey(Request request);
    std::vector<Ref<IUIPlayableObjectNew>> MembersWith(const std::string& key) const;

    std::map<std::string, RoutineHandle> _co;
};

}  // namespace gf
