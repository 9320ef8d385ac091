#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace gf {

class AudioVoice;

/// Plays one clip of its own, streamed, and any number of one-shots over it. Disabling it stops them all.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // What the next Play starts.
    AudioClipPtr clip;
    bool loop = false;

    /// From the beginning, in place of what the last Play started.
    void Play();
    /// `scale` multiplies the source's volume for this sound alone.
    void PlayOneShot(const AudioClipPtr& shot, float scale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Goes by unscaled frame time, never by the device, so a game runs alike with and without a sound card.
    bool IsPlaying() const;

    // Both act on whatever is sounding.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        bool isOneShot;
        float scale, secondsLeft;
        std::unique_ptr<AudioVoice> voice;
    };

    void OnUpdate() override;
    void Begin(const AudioClipPtr& played, bool isOneShot, float scale);
    void UpdateVoices();

    std::vector<Playback> playbacks_;
    float volume_ = 1, pitch_ = 1;
};

}  // namespace gf
