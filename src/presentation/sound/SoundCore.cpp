/*
 * Keeps fixed pools of players for effects, tunes and ambient loops, and starts loaded clips on
 * them. LoadResouce registers a clip under an id; Play then takes a free player of the right pool,
 * records the id and levels on it and starts it at the saved volume. Later calls to stop, fade or
 * re-pitch find the player again by that recorded id. Tunes also go through CurrentBGM, which
 * keeps the one already chosen from being restarted.
 */
#include "presentation/sound/SoundCore.h"

#include "core/loop/TaskRunner.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Clock.h"
#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundPlayerAMB.h"
#include "presentation/sound/SoundPlayerBgm.h"
#include "presentation/sound/SoundPlayerFactory.h"

namespace gf {
namespace {

// Applies per effect id, also to calls that reach PlaySe_ without the longer guard in Sound.
constexpr float kEffectThrottleSeconds = 0.04f;
/// Keeps sound ids clear of the task runner's other throttle keys.
constexpr int kEffectThrottleKeys = 1000000;

template <class Test>
Ref<SoundPlayer> FirstThat(const std::vector<Ref<SoundPlayer>>& players, Test test) {
    for (const Ref<SoundPlayer>& player : players) {
        if (test(*player)) return player;
    }
    return nullptr;
}

// Lookups by id rely on this record. Stopping a player does not clear it, so a matching key does
// not mean that the player is sounding.
void Remember(SoundPlayer& player, int key, float vol, float pitch) {
    player.key = key;
    player.vol = vol;
    player.pitch = pitch;
}

}  // namespace

template <class T>
void SoundCore<T>::OnCreate() {
    this->object().KeepAcrossScenes();
    soundPlayerRoot = Object::Create("SoundPlayerRoot");
    soundPlayerRoot->KeepAcrossScenes();
    // The sizes stand in the order of eSoundType, because the index is cast to that type below. A
    // new type needs its size here at the same position.
    constexpr int kPoolSizes[] = {SOUND_TRACK_NUM_SE, SOUND_TRACK_NUM_BGM, SOUND_TRACK_NUM_AMB};
    for (size_t pool = 0; pool < soundTrack.size(); ++pool) {
        for (int i = 0; i < kPoolSizes[pool]; ++i) {
            soundTrack[pool].push_back(SoundPlayerFactory::Create(soundPlayerRoot, static_cast<eSoundType>(pool)));
        }
    }
}

// The players hang under a root object of their own, not under this one, so the root has to be
// destroyed explicitly.
template <class T>
void SoundCore<T>::OnDestroy() {
    MonoSingleton<T>::OnDestroy();
    if (soundPlayerRoot) soundPlayerRoot->Destroy();
}

template <class T>
const PlayingDataSave& SoundCore<T>::Options() {
    static const PlayingDataSave defaults;
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    return saves ? saves->pData : defaults;
}

template <class T>
const std::vector<Ref<SoundPlayer>>& SoundCore<T>::FindByType(eSoundType type) const {
    return soundTrack.at(static_cast<size_t>(type));
}

// Effect players are always free, so for effects this is the first track each time, and they mix
// on its source. Tune and ambient tracks are free only once stopped, so the result is null while
// all of them are taken.
template <class T>
Ref<SoundPlayer> SoundCore<T>::FindFreePlayer(eSoundType type) const {
    return FirstThat(FindByType(type), [](const SoundPlayer& player) { return player.IsFree(); });
}

// The playing test matters because a stopped player keeps its old key.
template <class T>
Ref<SoundPlayer> SoundCore<T>::FindPlayer(eSoundType type, int key) const {
    return FirstThat(FindByType(type), [key](const SoundPlayer& p) { return p.key == key && p.IsPlaying(); });
}

template <class T>
Ref<SoundPlayer> SoundCore<T>::FindByKey(eSoundType type, int key) const {
    return FirstThat(FindByType(type), [key](const SoundPlayer& player) { return player.key == key; });
}

// The table has no fixed order, so with two clips of the same name either key may come back.
template <class T>
int SoundCore<T>::FindSoundKeyByName(const std::string& fileName) const {
    for (const auto& [key, sound] : loadResouces) {
        if (sound.data() && sound.data()->name() == fileName) return key;
    }
    return SoundPlayer::kNoKey;
}

// Treats an id that was registered without a clip like one that was never loaded. The pointer goes
// into the table and holds only until that entry is erased.
template <class T>
const SoundData* SoundCore<T>::Loaded(int key) const {
    const auto found = loadResouces.find(key);
    return found != loadResouces.end() && found->second.data() ? &found->second : nullptr;
}

// The clip is registered only when loading has ended, so an older one under the same id stays
// playable until then. The sound must not be moved earlier either, since the running load writes
// into it. The callback also comes when nothing was found.
template <class T>
Routine SoundCore<T>::LoadResouce(int key, std::string path, eSoundType type, std::function<void()> callback) {
    SoundData sound(path, type);
    co_await sound.InitFromStramingAsset();
    loadResouces.insert_or_assign(key, std::move(sound));
    if (callback) callback();
}

// The players are stopped first, as they hold the clip themselves and would sound on without the
// table entry.
template <class T>
void SoundCore<T>::UnloadResouce(int key) {
    Stop_(key);
    loadResouces.erase(key);
}

// A request for 0.8 at a saved volume of 0.5 plays at 0.4. With the music switched off, a tune
// still starts, at 0, and keeps its track, so that switching the music on can make it heard.
template <class T>
Ref<SoundPlayer> SoundCore<T>::Play(eSoundType type, int key, float volume, float defVolume, float pitch) {
    const Ref<SoundPlayer> player = FindFreePlayer(type);
    const SoundData* sound = Loaded(key);
    if (!player || !sound) return nullptr;
    Remember(*player, key, defVolume, pitch);
    const float calSound = type != eSoundType::BGM ? Options().se : soundBgmSwitch ? Options().bgm : 0;
    player->Play(*sound, calSound * volume, pitch);
    return player;
}

// The volume is used as given, without the saved setting. Having no id, the clip cannot be told
// from others of its kind by key.
template <class T>
bool SoundCore<T>::PlayAudioClip(eSoundType type, const AudioClipPtr& clip, float volume, float defVolume,
                                 float pitch) {
    const Ref<SoundPlayer> player = FindFreePlayer(type);
    if (!player || !clip) return false;
    Remember(*player, SoundPlayer::kNoKey, defVolume, pitch);
    player->PlayAudioClip(clip, volume);
    return true;
}

// The mute switch is read now, but the saved volume is applied when the task runs. WhileAlive ties
// the task to this object, which may be gone by then. True means only that the effect was handed
// over, not that a clip exists.
template <class T>
bool SoundCore<T>::PlaySe_(int key, float volume, float pitch) {
    if (Options().se <= 0) return false;
    const float playVolume = soundSeSwitch ? volume : 0;
    const auto play = [=, this] { Play(eSoundType::SE, key, playVolume, volume, pitch); };
    TaskRunner::Instance()->ThrottleFirstTask(this->WhileAlive(play), kEffectThrottleSeconds,
                                              key + kEffectThrottleKeys);
    return true;
}

// Players remember the level after the saved volume is applied, so a changed setting counts as a
// new level even when the caller repeats its request. At a saved 0.5, a request for 0.8 is
// remembered as 0.4. Play gets the raw 0.8, because it applies the saved volume itself. A silent
// request with no loop running takes no track.
template <class T>
Ref<SoundPlayer> SoundCore<T>::PlayAmb_(int key, float volume, float pitch) {
    const float effective = Options().se * volume;
    if (const Ref<SoundPlayer> running = FindPlayer(eSoundType::AMB, key)) {
        if (running->vol == effective) return running;
        Remember(*running, key, effective, pitch);
        running.As<SoundPlayerAMB>()->SetVol(effective);
        return running;
    }
    return effective > 0 ? Play(eSoundType::AMB, key, volume, effective, pitch) : nullptr;
}

template <class T>
Ref<SoundPlayer> SoundCore<T>::PlayBgm_(BGM key, float volume) {
    if (SameBGM(key)) return nullptr;
    // Stopping comes first because a tune's track is free only after its clip is cleared.
    StopAllBgm();
    CurrentBGM = key;
    return Play(eSoundType::BGM, static_cast<int>(key), volume, volume, 1);
}

// Leaves CurrentBGM alone and stops nothing, so one of the two tune tracks must be free.
template <class T>
bool SoundCore<T>::PlayFadeInBgm_(int key, float volume) {
    if (!soundBgmSwitch || !Play(eSoundType::BGM, key, volume, volume, 1)) return false;
    FadeInBgm(key);
    return true;
}

template <class T>
void SoundCore<T>::Stop_(eSoundType type, int key) {
    if (const Ref<SoundPlayer> player = FindByKey(type, key)) player->Stop();
}

template <class T>
void SoundCore<T>::Stop_(int key) {
    Stop_(eSoundType::SE, key);
    Stop_(eSoundType::BGM, key);
}

template <class T>
void SoundCore<T>::StopGroup(eSoundType type) {
    for (const Ref<SoundPlayer>& player : FindByType(type)) player->Stop();
}

template <class T>
void SoundCore<T>::StopAllSound() {
    StopAllSe();
    StopAllBgm();
}

template <class T>
bool SoundCore<T>::ChangePitch(eSoundType type, int key, float pitch) {
    const Ref<SoundPlayer> player = FindByKey(type, key);
    if (!player) return false;
    player->ChangePitch(pitch);
    return true;
}

// Muting touches only the sources; the remembered vol stays and is the level set when the music is
// switched on.
template <class T>
void SoundCore<T>::VolBGMCore(bool volSwitch) {
    for (const Ref<SoundPlayer>& player : FindByType(eSoundType::BGM)) {
        player->source().SetVolume(volSwitch ? player->vol : 0);
    }
}

template <class T>
void SoundCore<T>::ChangeBGMVol(float vol) {
    for (const Ref<SoundPlayer>& player : FindByType(eSoundType::BGM)) player->source().SetVolume(vol);
}

template <class T>
void SoundCore<T>::FadeInBgm() {
    this->StartRoutine(DoFadeInBgm());
}

template <class T>
void SoundCore<T>::FadeOutBgm() {
    this->StartRoutine(DoFadeOutBgm());
}

template <class T>
void SoundCore<T>::FadeInBgm(int key) {
    if (const Ref<SoundPlayer> player = FindByKey(eSoundType::BGM, key)) player.As<SoundPlayerBgm>()->fadeIn();
}

template <class T>
void SoundCore<T>::FadeOutBgm_(BGM key, std::function<void()> callback) {
    this->StartRoutine(DoFadeOut(key, std::move(callback)));
}

// The target volume is fixed when the fade starts, hence the last step.
template <class T>
Routine SoundCore<T>::DoFadeInBgm() {
    co_await FadeBgm(0, Options().bgm);
    ChangeBGMVol(Options().bgm);  // The setting may have changed meanwhile.
}

template <class T>
Routine SoundCore<T>::DoFadeOutBgm() {
    return FadeBgm(Options().bgm, 0);
}

// Steps before it sets, so the starting level itself is not applied. With frames of 0.25 s, a fade
// from 0 to 0.8 sets 0.2, 0.4, 0.6 and 0.8. Each step acts on both tune tracks.
template <class T>
Routine SoundCore<T>::FadeBgm(float from, float to) {
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        ChangeBGMVol(Lerp(from, to, t));
        co_await NextFrame();
    }
}

// The callback runs even when no player holds the tune, so callers may chain on it. The faded
// player is not stopped and keeps its track.
template <class T>
Routine SoundCore<T>::DoFadeOut(BGM key, std::function<void()> callback) {
    const Ref<SoundPlayer> player = FindByKey(eSoundType::BGM, static_cast<int>(key));
    if (player) co_await player.As<SoundPlayerBgm>()->fadeout();
    if (callback) callback();
}

// The member definitions stand in this source file, so each type used with the template must be
// instantiated here.
template class SoundCore<Sound>;

}  // namespace gf
