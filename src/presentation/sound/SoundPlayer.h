#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Object.h"
#include "presentation/sound/SoundData.h"

namespace gf {

/// One track of the sound core, on an object with an audio source.
class SoundPlayer : public Component {
public:
    /// The key of a clip that was played without an id.
    static constexpr int kNoKey = -1;

    // What it was last asked to play.
    int key = 0;
    float vol = 0, pitch = 1;

    AudioSource& source() const { return *source_; }

    void Play(const SoundData& data, float volume, float newPitch);
    virtual void PlayAudioClip(const AudioClipPtr& clip, float volume) = 0;
    void Stop();
    void ChangePitch(float newPitch) { source_->SetPitch(newPitch); }
    void ResetPitch() { ChangePitch(1); }
    bool IsPlaying() const { return source_->IsPlaying(); }
    virtual bool IsFree() const = 0;

protected:
    void OnCreate() override { source_ = object().GetOrAdd<AudioSource>(); }

private:
    Ref<AudioSource> source_;
};

}  // namespace gf
