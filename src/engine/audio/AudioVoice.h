#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"

namespace gf {

/// One clip on its way to the open device. For AudioSource.
class AudioVoice {
public:
    enum class Mode { Whole, Streamed, Looped };

    AudioVoice(AudioClipPtr clip, Mode mode, float volume, float pitch);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Set(float volume, float pitch);
    /// Keeps a stream supplied. False once the clip has sounded to its end.
    bool Feed();

private:
    void QueueNextPiece(unsigned buffer);
    void Queue(unsigned buffer, const std::vector<int16_t>& samples, int channels, int rate);
    int Query(int property) const;

    AudioClipPtr clip_;
    Mode mode_;
    std::optional<AudioDecoder> stream_;
    unsigned source_ = 0;
    std::vector<unsigned> buffers_;
};

}  // namespace gf
