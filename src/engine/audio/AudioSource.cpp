/*
 * Keeps a list of playbacks, each with a countdown in seconds of its clip and, if it can be heard,
 * a voice on the device. Play and PlayOneShot add entries through Begin; OnUpdate counts them down
 * and drops one when its time is up and its voice is silent. IsPlaying looks at the countdown
 * alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/base/Math.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

// Above 0, so that the countdown in OnUpdate always moves towards its end.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

}  // namespace

// Defined here because deleting a voice needs the complete AudioVoice, which the header only
// declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Comes before Begin checks the clip, so Play without one still ends the previous sound.
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.isOneShot; });
    Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float scale) { Begin(shot, true, scale); }

void AudioSource::Stop() { playbacks_.clear(); }

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks_, [](const Playback& playback) { return playback.secondsLeft > 0; });
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, kLowestPitch, kHighestPitch);
    UpdateVoices();
}

void AudioSource::OnUpdate() {
    for (Playback& playback : playbacks_) {
        // At pitch 2, a frame of 0.1 seconds uses up 0.2 of the clip. A looped playback starts at
        // infinity and never runs out.
        playback.secondsLeft -= Clock::UnscaledDelta() * pitch_;
        // The device may be a little behind the clock, and gets to finish.
        if (playback.secondsLeft <= 0 && playback.voice && !playback.voice->IsSounding()) playback.voice.reset();
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.secondsLeft <= 0 && !playback.voice; });
}

void AudioSource::Begin(const AudioClipPtr& played, bool isOneShot, float scale) {
    if (!played || played->Length() <= 0 || !IsActiveAndEnabled()) return;
    using enum AudioVoice::Mode;
    // The loop flag counts for Play alone; a one-shot always ends.
    const AudioVoice::Mode mode = isOneShot ? Whole : loop ? Looped : Streamed;
    // What is too far away to be heard needs none of the device's voices.
    const bool audible = AudioDevice::IsOpen() && scale > 0;
    // An entry without a voice counts down all the same.
    playbacks_.push_back({
        isOneShot,
        scale,
        mode == Looped ? std::numeric_limits<float>::infinity() : played->Length(),
        audible ? std::make_unique<AudioVoice>(played, mode, volume_ * scale, pitch_) : nullptr,
    });
}

void AudioSource::UpdateVoices() {
    for (const Playback& playback : playbacks_) {
        if (playback.voice) playback.voice->Set(volume_ * playback.scale, pitch_);
    }
}

}  // namespace gf
