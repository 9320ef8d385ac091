#pragma once

#include "presentation/sound/SoundCore.h"

namespace gf {

/// The game's one sound service. An effect obeys the player's switch for its kind, and the same one never starts twice
/// within a twentieth of a second.
class Sound : public SoundCore<Sound> {
public:
    /// The effects and ambient loops are loaded, or have had their time.
    bool IsInitSound = false;

    /// Loads the menu tune, which needs no bundle.
    Routine InitLocalSound();
    Routine InitSound();

    /// Cuts off the effects that are sounding, when the last of them is this one.
    void PlaySe(SE_ATK se, float vol = 1, float delayTime = 0, float pitch = 1);
    void PlaySe(SE_SKILL se, float vol = 1, float delayTime = 0);
    void PlaySe(SE_ITEM se, float vol = 1, float delayTime = 0);
    void PlaySe(SE_GAME se, float vol = 1, float delayTime = 0);
    void PlaySe(SE_UI se, float vol = 1, float delayTime = 0);
    void PlaySe(SE_OTHER se, float vol = 1, float delayTime = 0);
    template <NamedEnum Effect>
    void StopSe(Effect se) {
        StopSe_(static_cast<int>(se));
    }

    /// Loads the tune and switches to it. The current one is left as it is.
    Routine PlayBgm(BGM bgm, float vol);
    void StopBgm(BGM bgm) { StopBgm_(bgm); }
    void ReloadBgmVol();

    void PlayAMB(AMBIENT se, float vol) { PlayAmb_(static_cast<int>(se), vol, 1); }

private:
    Routine LoadTune(BGM bgm);
    void PlaySeCore(int se, float vol, float delayTime, float pitch = 1);
    bool CheckPlayableSe(int seNum);
    Routine PlaySeWithDelay(int se, float vol, float time, float pitch);

    /// The game time after which each effect may sound again.
    std::unordered_map<int, float> seTime;
};

}  // namespace gf
