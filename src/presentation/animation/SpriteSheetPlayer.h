#pragma once

#include "engine/assets/Sprite.h"
#include "engine/object/Object.h"
#include "presentation/animation/IUIPlayableObject.h"

namespace gf {

class Image;
class SpriteRenderer;

/// A flip-book on its object's image, sprite renderer or both.
class SpriteSheetPlayer : public Component, public IUIPlayableObject {
public:
    bool IsProcessing() override { return static_cast<bool>(co); }
    void Play() override;
    void ReInit() override {}
    Routine On() override { return Rest(); }
    Routine Off() override { return Rest(); }
    Routine ForceOff() override { return Rest(); }
    Ref<SpriteSheetGroupPlayer> MyFirstSpPlayer() override;

    /// One play, for a caller who waits for it. It does not count as processing.
    Routine DoPlay();

    float delay = 0;
    /// After the last frame it plays back to the first.
    bool reversePlay = false;
    /// For one pass, in unscaled seconds.
    float animationTime = 1;
    std::vector<SpritePtr> spriteList;

    FIELDS(delay, reversePlay, animationTime, spriteList)

protected:
    void OnCreate() override;
    void OnStart() override { OnCreate(); }
    void OnDisable() override { co.Stop(); }
    void OnDestroy() override { spriteList.clear(); }

private:
    static Routine Rest();
    /// The ends are 0 for the first frame and 1 for the last.
    Routine Pass(float from, float to);
    void Show(int currentIndex);

    Ref<Image> myImage;
    Ref<SpriteRenderer> myImageSPr;
    RoutineHandle co;
};

}  // namespace gf
