#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/enums/SoundIds.h"
#include "engine/FreshStart.h"
#include "presentation/sound/SoundData.h"

namespace gf {

class PlayingDataSave;
class SoundPlayer;

/// The pools of players, the loaded clips by id, volumes and fades. What cannot be played is dropped without a word.
template <class T>
class SoundCore : public MonoSingleton<T> {
public:
    static constexpr int SOUND_TRACK_NUM_SE = 24, SOUND_TRACK_NUM_BGM = 2, SOUND_TRACK_NUM_AMB = 5;
    static constexpr bool SOUND_VOL_ON = true, SOUND_VOL_OFF = false;

    const std::vector<Ref<SoundPlayer>>& FindByType(eSoundType type) const;
    Ref<SoundPlayer> FindFreePlayer(eSoundType type) const;
    /// Only one that is playing.
    Ref<SoundPlayer> FindPlayer(eSoundType type, int key) const;
    Ref<SoundPlayer> FindByKey(eSoundType type, int key) const;
    /// -1 when no loaded clip has that name.
    int FindSoundKeyByName(const std::string& fileName) const;

    /// A clip that is found nowhere is registered empty.
    Routine LoadResouce(int key, std::string path, eSoundType type, std::function<void()> callback = {});
    void UnloadResouce(int key);
    /// Whatever is sounding plays on.
    void UnloadResouceAll() { loadResouces.clear(); }

    /// Plays at `volume` times the saved volume; the player remembers `defVolume`.
    Ref<SoundPlayer> Play(eSoundType type, int key, float volume, float defVolume, float pitch);
    bool PlayAudioClip(eSoundType type, const std::shared_ptr<AudioClip>& clip, float volume, float defVolume,
                       float pitch);
    /// False when effects are turned off. The effect starts in the task runner's next pass.
    bool PlaySe_(int key, float volume, float pitch);
    /// Starts, re-levels or, at a volume of 0, stops a loop.
    Ref<SoundPlayer> PlayAmb_(int key, float volume, float pitch);
    bool SameBGM(BGM key) const { return key == CurrentBGM; }
    Ref<SoundPlayer> PlayBgm_(BGM key, float volume);
    /// Starts a tune in silence beside the current one.
    bool PlayFadeInBgm_(int key, float volume);

    void Stop_(eSoundType type, int key);
    /// As an effect and as a tune.
    void Stop_(int key);
    void StopSe_(int key) { Stop_(eSoundType::SE, key); }
    void StopBgm_(BGM key) { Stop_(eSoundType::BGM, static_cast<int>(key)); }
    void StopAmb_(AMBIENT key) { Stop_(eSoundType::AMB, static_cast<int>(key)); }
    void StopGroup(eSoundType type);
    void StopAllSe() { StopGroup(eSoundType::SE); }
    void StopAllBgm() { StopGroup(eSoundType::BGM); }
    void StopAllAmb() { StopGroup(eSoundType::AMB); }
    /// Ambient loops play on.
    void StopAllSound();

    // False when no player holds that id.
    bool ChangePitch(eSoundType type, int key, float pitch);
    bool ChangeSePitch(int key, float pitch) { return ChangePitch(eSoundType::SE, key, pitch); }
    bool ChangeBgmPitch(int key, float pitch) { return ChangePitch(eSoundType::BGM, key, pitch); }
    bool ChangeAMBPitch(int key, float pitch) { return ChangePitch(eSoundType::AMB, key, pitch); }
    bool ResetSePitch(int key) { return ChangeSePitch(key, 1); }
    bool ResetBgmPitch(int key) { return ChangeBgmPitch(key, 1); }

    void VolSeOn() { soundSeSwitch = SOUND_VOL_ON; }
    void VolSeOff() { soundSeSwitch = SOUND_VOL_OFF; }
    void VolBgmOn() { VolBGM(SOUND_VOL_ON); }
    void VolBgmOff() { VolBGM(SOUND_VOL_OFF); }
    void VolBGM(bool volSwitch) { VolBGMCore(soundBgmSwitch = volSwitch); }
    /// Until RepairVolBGM.
    void VolBGMTmp(bool volSwitch) { VolBGMCore(volSwitch); }
    void RepairVolBGM() { VolBGMCore(soundBgmSwitch); }
    void ChangeBGMVol(float vol);

    // Over a second, between silence and the saved volume. Faded out, the music plays on.
    void FadeInBgm();
    void FadeOutBgm();
    /// Silences that tune.
    void FadeInBgm(int key);
    void FadeOutBgm_(BGM key, std::function<void()> callback);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The defaults until the save files are loaded.
    static const PlayingDataSave& Options();

    std::unordered_map<int, SoundData> loadResouces;

private:
    const SoundData* Loaded(int key) const;
    void VolBGMCore(bool volSwitch);
    Routine DoFadeInBgm();
    Routine DoFadeOutBgm();
    Routine FadeBgm(float from, float to);
    Routine DoFadeOut(BGM key, std::function<void()> callback);

    static inline bool soundSeSwitch = true, soundBgmSwitch = true;
    static inline const KeptForGood keptForGood_{[] { soundSeSwitch = soundBgmSwitch = true; }};
    Ref<Object> soundPlayerRoot;
    std::array<std::vector<Ref<SoundPlayer>>, static_cast<size_t>(eSoundType::MAX)> soundTrack;
    BGM CurrentBGM = BGM::NONE;
};

}  // namespace gf
