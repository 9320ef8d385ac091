/*
 * Steps through spriteList by elapsed unscaled time and puts the current frame on the image, the
 * sprite renderer or both. Play replaces the running pass, while DoPlay can be awaited directly.
 */
#include "presentation/animation/SpriteSheetPlayer.h"

#include "engine/canvas/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/object/Clock.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"

namespace gf {

void SpriteSheetPlayer::OnCreate() {
    myImage = object().Get<Image>();
    myImageSPr = object().Get<SpriteRenderer>();
}

void SpriteSheetPlayer::Play() {
    co.Stop();
    co = StartRoutine(DoPlay());
}

Ref<SpriteSheetGroupPlayer> SpriteSheetPlayer::MyFirstSpPlayer() {
    return object().GetInParents<SpriteSheetGroupPlayer>();
}

Routine SpriteSheetPlayer::DoPlay() {
    if (spriteList.empty()) co_return;
    co_await Seconds(delay);
    co_await Pass(0, 1);
    if (reversePlay) co_await Pass(1, 0);
}

Routine SpriteSheetPlayer::Rest() { co_await NextFrame(); }

Routine SpriteSheetPlayer::Pass(float from, float to) {
    // With 5 frames the ends are 0 and 4, so halfway through a pass frame 2 is due in either
    // direction.
    const auto frameAt = [this](float end) { return end * static_cast<float>(std::ssize(spriteList) - 1); };
    for (float t = 0; t < 1;) {
        t += Progress(Clock::UnscaledDelta(), animationTime);
        Show(ToInt(Lerp(frameAt(from), frameAt(to), t)));
        co_await NextFrame();
    }
    // Makes sure that a pass ends on its exact last frame, however long the final step was.
    Show(ToInt(frameAt(to)));
}

void SpriteSheetPlayer::Show(int currentIndex) {
    // An empty list would leave no valid index to clamp to.
    if (spriteList.empty()) return;
    currentIndex = Clamp(currentIndex, 0, static_cast<int>(std::ssize(spriteList)) - 1);
    if (myImage) myImage->sprite = spriteList[currentIndex];
    if (myImageSPr) myImageSPr->sprite = spriteList[currentIndex];
}

}  // namespace gf
