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
    for (float t = 0; t < 1;) {
        t += Progress(Clock::UnscaledDelta(), animationTime);
        Show(Lerp(from, to, t));
        co_await NextFrame();
    }
    Show(to);
}

void SpriteSheetPlayer::Show(float share) {
    if (spriteList.empty()) return;
    const int currentIndex = ToInt(share * (spriteList.size() - 1));
    if (myImage) myImage->sprite = spriteList[currentIndex];
    if (myImageSPr) myImageSPr->sprite = spriteList[currentIndex];
}

}  // namespace gf
