#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace gf {

class ObjectAnimationGroupPlayerNew;

/// A member of an ObjectAnimationGroupPlayerNew.
class IUIPlayableObjectNew {
public:
    virtual ~IUIPlayableObjectNew() = default;

    virtual bool IsProcessing() = 0;
    /// Plays that share a cycle key wait for each other before each entry. The override replaces every duration.
    virtual void Play(const std::string& key, const std::string& cycleKey = "",
                      std::optional<float> overrideTime = {}) = 0;
    virtual std::vector<std::string> AllKeys() const = 0;
    /// Kills its tweens and restores its base values. A running play goes on.
    virtual void Reset() = 0;
    /// Takes the present values as the base.
    virtual void SetBufferValue() = 0;
    virtual Ref<ObjectAnimationGroupPlayerNew> MyFirstGroupPlayer() = 0;
};

}  // namespace gf
