#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace gf {
namespace {

// Two seconds ahead, so that music plays on through the long frame of a scene load.
constexpr int kPiecesPerSecond = 8;
constexpr int kPiecesAhead = 16;

}  // namespace

AudioVoice::AudioVoice(AudioClipPtr clip, Mode mode, float volume, float pitch)
    : clip_(std::move(clip)), mode_(mode), buffers_(mode == Mode::Whole ? 1 : kPiecesAhead) {
    alGenSources(1, &source_);
    alGenBuffers(std::ssize(buffers_), buffers_.data());
    if (mode == Mode::Whole) {
        const AudioClip::Decoded& whole = clip_->Decode();
        Queue(buffers_.front(), whole.samples, whole.channels, whole.rate);
    } else {
        stream_.emplace(clip_->bytes());
        for (const unsigned buffer : buffers_) QueueNextPiece(buffer);
    }
    Set(volume, pitch);
    alSourcePlay(source_);
}

AudioVoice::~AudioVoice() {
    if (!AudioDevice::IsOpen()) return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(std::ssize(buffers_), buffers_.data());
}

void AudioVoice::Set(float volume, float pitch) {
    alSourcef(source_, AL_GAIN, std::max(volume, 0.f));
    alSourcef(source_, AL_PITCH, pitch);
}

bool AudioVoice::Feed() {
    // Asked first: a source that runs dry during the refill is dealt with next time, and repeats nothing.
    const bool sounding = Query(AL_SOURCE_STATE) == AL_PLAYING;
    if (!stream_) return sounding;
    for (int spent = Query(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        QueueNextPiece(buffer);
    }
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!sounding) alSourcePlay(source_);
    return true;
}

void AudioVoice::QueueNextPiece(unsigned buffer) {
    const int frames = stream_->rate() / kPiecesPerSecond;
    std::vector<int16_t> samples = stream_->Read(frames);
    if (samples.empty() && mode_ == Mode::Looped) {
        stream_->Rewind();
        samples = stream_->Read(frames);
    }
    Queue(buffer, samples, stream_->channels(), stream_->rate());
}

void AudioVoice::Queue(unsigned buffer, const std::vector<int16_t>& samples, int channels, int rate) {
    if (samples.empty()) return;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 samples.size() * sizeof(int16_t), rate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

int AudioVoice::Query(int property) const {
    int value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace gf
