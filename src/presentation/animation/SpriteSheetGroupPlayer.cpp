/*
 * Starts a move on all members side by side and then polls them until none is processing. On_,
 * Off_ and Play share the handle co, so a new one replaces the one before, while the moves already
 * begun in the members go on.
 */
#include "presentation/animation/SpriteSheetGroupPlayer.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "ui/effect/UIObjectManager.h"

namespace gf {

void SpriteSheetGroupPlayer::ReCheckChild() {
    spPlayerList = object().GetAllInChildren<IUIPlayableObject>();
    std::erase_if(spPlayerList, [this](Ref<IUIPlayableObject> member) {
        const Ref<SpriteSheetGroupPlayer> group = member->MyFirstSpPlayer();
        // Leaves out members whose nearest group is another one that is private.
        return group && group.Get() != this && group->privateGroup;
    });
}

void SpriteSheetGroupPlayer::Play(std::function<void()> callback) { Replace(PlayOnce(std::move(callback))); }

void SpriteSheetGroupPlayer::OnStart() {
    if (InitWithOff) ForceOff_();
}

void SpriteSheetGroupPlayer::Replace(Routine routine) {
    co.Stop();
    co = StartRoutine(std::move(routine));
}

void SpriteSheetGroupPlayer::Launch(Move move) {
    for (const Ref<IUIPlayableObject>& member : spPlayerList) {
        // Each member gets a routine of its own, so a slow one does not hold up the rest.
        if (member) StartRoutine((member.Get()->*move)());
    }
}

Routine SpriteSheetGroupPlayer::LaunchAndWait(Move move) {
    Launch(move);
    // Gives the moves a frame to get going before the members are asked whether they are idle.
    co_await NextFrame();
    co_await UntilIdle();
}

Routine SpriteSheetGroupPlayer::PlayOnce(std::function<void()> callback) {
    constexpr float kAppearSeconds = 0.05f, kVanishSeconds = 0.1f;
    const Ref<CanvasGroup> panel = object().GetOrAdd<CanvasGroup>();
    co_await UIObjectManager::LeapCanvasGroup(panel, 0, 1, kAppearSeconds);
    for (const Ref<IUIPlayableObject>& member : spPlayerList) {
        if (member) member->Play();
    }
    co_await UntilIdle();
    co_await UIObjectManager::LeapCanvasGroup(panel, panel->alpha, 0, kVanishSeconds);
    // Comes after the fade-out, so the jump back to the start pose stays unseen.
    for (const Ref<IUIPlayableObject>& member : spPlayerList) {
        if (member) member->ReInit();
    }
    if (callback) callback();
}

Wait SpriteSheetGroupPlayer::UntilIdle() {
    // Holds a Ref instead of a bare this, so the wait ends if the player is destroyed meanwhile.
    return WaitUntil([self = Ref<SpriteSheetGroupPlayer>(this)] {
        return !self || std::ranges::none_of(self->spPlayerList, [](auto one) { return one && one->IsProcessing(); });
    });
}

}  // namespace gf
