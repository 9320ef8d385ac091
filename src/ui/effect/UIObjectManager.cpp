/*
 * Fades the cover named "fadebg", and gives other code routines that move a group's alpha or an
 * image's fill. The public fades start routines on this manager, which step the alpha through Leap
 * and then run the callback. They use the cover that OnStart looks up, so they must come after it.
 */
#include "ui/effect/UIObjectManager.h"

#include "core/ExClass.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/effect/Leap.h"

namespace gf {

void UIObjectManager::OnStart() {
    if (const Ref<ObjectPart> parts = ExClass::Parts(object())) fadeBgG = parts->Get<CanvasGroup>("fadebg");
}

void UIObjectManager::FadeIn(float time, std::function<void()> callback) { StartRoutine(Cover(time, callback)); }
void UIObjectManager::FadeOut(float time, std::function<void()> callback) { StartRoutine(Uncover(time, callback)); }
void UIObjectManager::Fade(float time, std::function<void()> callback) {
    StartRoutine(CoverAndUncover(time, callback));
}

Routine UIObjectManager::Cover(float time, std::function<void()> callback) {
    ExClass::On(fadeBgG);
    // Starts from the present alpha, so a cover at 0.4 goes from 0.4 to 1 without a jump.
    co_await LeapCanvasGroup(fadeBgG, fadeBgG->alpha, 1, time);
    if (callback) RunLogged(callback);
}

Routine UIObjectManager::Uncover(float time, std::function<void()> callback) {
    co_await LeapCanvasGroup(fadeBgG, fadeBgG->alpha, 0, time);
    ExClass::Off(fadeBgG);  // First, since the callback may raise it again.
    ExClass::Call(std::move(callback));
}

Routine UIObjectManager::CoverAndUncover(float time, std::function<void()> callback) {
    // The callback goes to this half, so it runs at full cover and before the cover begins to
    // lift.
    co_await Cover(time, std::move(callback));
    co_await Uncover(time, {});
}

Routine UIObjectManager::LeapCanvasGroup(Ref<CanvasGroup> cv, float from, float to, float time) {
    return Leap(cv, &CanvasGroup::alpha, from, to, time);
}

Routine UIObjectManager::LeapImgFill(Ref<Image> guage, float from, float to, float LeapTime) {
    return Leap(guage, &Image::fill, from, to, LeapTime);
}

Routine UIObjectManager::AniOut(Ref<SpriteSheetGroupPlayer> sp, bool DeleteAfterEnd) {
    co_await sp->Off();
    // The player may have been destroyed during the wait.
    if (sp && DeleteAfterEnd) sp->object().Destroy();
}

}  // namespace gf
