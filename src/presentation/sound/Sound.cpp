/*
 * Turns requests for effects, tunes and ambient loops into plays of loaded clips. An effect passes
 * the player's switch, if its kind has one, then a repeat guard, and reaches PlaySe_ now or after
 * its delay. InitSound loads effects and ambient loops in advance, while a tune is loaded when it
 * is asked for. All of them share one table keyed by plain number, so ids must differ across the
 * enums.
 */
#include "presentation/sound/Sound.h"

#include "data/save/PlayingDataSave.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kRepeatGuardSeconds = 0.05f;
constexpr float kLoadTimeoutSeconds = 5;

}  // namespace

Routine Sound::InitLocalSound() { return LoadTune(BGM::MAINBGM); }

Routine Sound::InitSound() {
    IsInitSound = false;
    UnloadResouceAll();

    // Shared, because loads that miss the time limit go on without this routine.
    const auto pending = std::make_shared<int>(0);
    // The count goes up before the load starts, so a load that finishes at once cannot take it
    // below zero. A clip that is not found still calls back and is counted off.
    const auto loadAll = [&](const EnumTable& ids, eSoundType type) {
        for (const int id : ids.values()) {
            if (id == ids.Find("NONE")) continue;
            ++*pending;
            StartRoutine(LoadResouce(id, ids.Name(id), type, [pending] { --*pending; }));
        }
    };
    for (const EnumTable* ids : {&EnumTableOf(SE_ATK{}), &EnumTableOf(SE_GAME{}), &EnumTableOf(SE_ITEM{}),
                                 &EnumTableOf(SE_OTHER{}), &EnumTableOf(SE_SKILL{}), &EnumTableOf(SE_UI{})}) {
        loadAll(*ids, eSoundType::SE);
    }
    loadAll(EnumTableOf(AMBIENT{}), eSoundType::AMB);

    const float deadline = Clock::Now() + kLoadTimeoutSeconds;
    // Loads still running at the deadline register their clips later, so an effect can be silent
    // at first and sound afterwards.
    co_await WaitUntil([pending, deadline] { return *pending == 0 || Clock::Now() >= deadline; });
    IsInitSound = true;
}

void Sound::PlaySe(SE_ATK se, float vol, float delayTime, float pitch) {
    if (!Options().atkse) return;
    StopSe(se);
    PlaySeCore(static_cast<int>(se), vol, delayTime, pitch);
}

void Sound::PlaySe(SE_SKILL se, float vol, float delayTime) {
    if (Options().atkse) PlaySeCore(static_cast<int>(se), vol, delayTime);
}

void Sound::PlaySe(SE_ITEM se, float vol, float delayTime) {
    if (Options().itemse) PlaySeCore(static_cast<int>(se), vol, delayTime);
}

// Of the game effects only the jump has a switch of its own.
void Sound::PlaySe(SE_GAME se, float vol, float delayTime) {
    if (se != SE_GAME::player_jump || Options().jumpse) PlaySeCore(static_cast<int>(se), vol, delayTime);
}

void Sound::PlaySe(SE_UI se, float vol, float delayTime) { PlaySeCore(static_cast<int>(se), vol, delayTime); }

void Sound::PlaySe(SE_OTHER se, float vol, float delayTime) { PlaySeCore(static_cast<int>(se), vol, delayTime); }

// Dropping every loaded tune first keeps one in memory at a time; the old one sounds on because
// its source holds the clip. BGM::NONE loads nothing, so PlayBgm_ stops the music and finds no
// clip to start.
Routine Sound::PlayBgm(BGM bgm, float vol) {
    if (SameBGM(bgm)) co_return;
    for (const BGM tune : EnumValues<BGM>()) loadResouces.erase(static_cast<int>(tune));
    if (bgm != BGM::NONE) co_await LoadTune(bgm);
    PlayBgm_(bgm, vol);
}

void Sound::ReloadBgmVol() { ChangeBGMVol(Options().bgm); }

Routine Sound::LoadTune(BGM bgm) { return LoadResouce(static_cast<int>(bgm), EnumName(bgm), eSoundType::BGM); }

void Sound::PlaySeCore(int se, float vol, float delayTime, float pitch) {
    if (!CheckPlayableSe(se)) return;
    if (delayTime > 0) {
        StartRoutine(PlaySeWithDelay(se, vol, delayTime, pitch));
    } else {
        PlaySe_(se, vol, pitch);
    }
}

// An effect accepted at 10.00 is refused until 10.05. A refused request does not extend the guard,
// and a delayed effect is guarded from its request, not from when it sounds.
bool Sound::CheckPlayableSe(int seNum) {
    float& guardedUntil = seTime[seNum];
    if (Clock::Now() <= guardedUntil) return false;
    guardedUntil = Clock::Now() + kRepeatGuardSeconds;
    return true;
}

Routine Sound::PlaySeWithDelay(int se, float vol, float time, float pitch) {
    co_await Seconds(time);
    PlaySe_(se, vol, pitch);
}

}  // namespace gf
