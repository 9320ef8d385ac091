/*
 * Shows one emotion at a time by playing a sprite sheet on a child object that is switched off
 * between plays. Play rolls the chance, stops the running bubble, sounds the effect if there is
 * one, and starts PlayCore. The handle in co is what keeps two bubbles from sharing the player.
 */
#include "presentation/actor/EmoManager.h"

#include "core/ExClass.h"
#include "presentation/animation/SpriteSheetPlayer.h"
#include "presentation/sound/Sound.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

constexpr int kLargestTilt = 45;

}  // namespace

bool EmoManager::CheckPlay(int percent) { return percent >= ExClass::RandomMeFrom0(100); }

void EmoManager::OnCreate() {
    spPlayer = object().GetInChildren<SpriteSheetPlayer>(Inactive::Include);
    // A copy of a character may be made in the middle of a bubble.
    ExClass::Off(spPlayer);
}

void EmoManager::OnDisable() {
    co.Stop();
    ExClass::Off(spPlayer);
}

void EmoManager::Play(std::string spName, int percent, std::optional<SE_ATK> sound) {
    if (!CheckPlay(percent)) return;
    // This comes after the roll, so an emotion that fails its chance leaves the running bubble
    // alone.
    co.Stop();
    if (sound) Sound::Instance()->PlaySe(*sound);
    co = StartRoutine(PlayCore(std::move(spName)));
}

Routine EmoManager::PlayCore(std::string spName) {
    ExClass::On(spPlayer);
    object().SetLocalRotation({0, 0, GameRandom().Range(-kLargestTilt, kLargestTilt)});
    spPlayer->spriteList = SpriteStore::Instance()->GetEmoSprite(spName);
    co_await spPlayer->DoPlay();
    // A stopped routine never gets here, which is why OnDisable hides the player itself.
    ExClass::Off(spPlayer);
}

}  // namespace gf
