#include "presentation/sound/SoundPlayer.h"

#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kFadeOutPerSecond = 0.5f;

}  // namespace

void SoundPlayer::Play(const SoundData& data, float volume, float newPitch) {
    ChangePitch(newPitch);
    PlayAudioClip(data.data(), volume);
}

void SoundPlayer::Stop() {
    source_->Stop();
    source_->clip = nullptr;
}

void SoundPlayerSe::PlayAudioClip(const AudioClipPtr& clip, float volume) {
    source().PlayOneShot(clip, volume);
    vol = volume;
}

void SoundPlayerLoop::PlayAudioClip(const AudioClipPtr& clip, float volume) {
    source().SetVolume(volume);
    source().clip = clip;
    source().loop = true;
    source().Play();
}

Routine SoundPlayerBgm::fadeout() {
    const float start = source().volume();
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * kFadeOutPerSecond;
        source().SetVolume(Lerp(start, 0.f, t));
        co_await NextFrame();
    }
}

void SoundPlayerAMB::SetVol(float volume) {
    source().SetVolume(volume);
    if (volume <= 0) Stop();
}

Ref<SoundPlayer> SoundPlayerFactory::Create(Ref<Object> root, eSoundType type) {
    switch (type) {
        case eSoundType::SE: return Object::Create("SoundPlayerSe", root)->Add<SoundPlayerSe>();
        case eSoundType::BGM: return Object::Create("SoundPlayerBgm", root)->Add<SoundPlayerBgm>();
        default: return Object::Create("SoundPlayerAmb", root)->Add<SoundPlayerAMB>();
    }
}

}  // namespace gf
