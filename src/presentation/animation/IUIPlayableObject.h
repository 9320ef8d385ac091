#pragma once

#include "engine/object/Routine.h"

namespace gf {

class SpriteSheetGroupPlayer;

/// A member of a SpriteSheetGroupPlayer.
class IUIPlayableObject {
public:
    virtual ~IUIPlayableObject() = default;

    virtual bool IsProcessing() = 0;
    virtual void Play() = 0;
    /// Back to its base values.
    virtual void ReInit() = 0;
    virtual Routine On() = 0;
    virtual Routine Off() = 0;
    /// Jumps to hidden.
    virtual Routine ForceOff() = 0;
    /// The nearest group that claims it.
    virtual Ref<SpriteSheetGroupPlayer> MyFirstSpPlayer() = 0;
};

}  // namespace gf
