#pragma once

#include <atomic>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"

namespace gf {

/// One clip on its way to the open device. For AudioSource. It is decoded and queued by a thread of its own, so that a
/// frame neither pays for that nor, when it is long, silences a stream.
class AudioVoice {
public:
    enum class Mode { Whole, Streamed, Looped };

    AudioVoice(AudioClipPtr clip, Mode mode, float volume, float pitch);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Set(float volume, float pitch);
    /// False once the clip has sounded to its end.
    bool IsSounding() const;

    /// For AudioDevice: voices are fed between the two, which open and close the device.
    static void StartFeeding();
    static void StopFeeding();

private:
    class Feeder;

    /// On the feeding thread. True if there is more to queue at once.
    bool FeedOnePiece();
    bool QueueNextPiece(unsigned buffer);
    void Queue(unsigned buffer, const std::vector<int16_t>& samples, int channels, int rate);
    int Query(int property) const;

    AudioClipPtr clip_;
    Mode mode_;
    std::optional<AudioDecoder> stream_;
    unsigned source_ = 0;
    std::vector<unsigned> buffers_, spare_;
    std::atomic<bool> fed_ = false;
};

}  // namespace gf
