#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/AudioDevice.h"

namespace gf {
namespace {

// Two seconds ahead, so that music plays on while the machine is busy with something else.
constexpr int kPiecesPerSecond = 8;
constexpr int kPiecesAhead = 16;
// Each stream is looked at twice in the time that a piece plays.
constexpr auto kFeedEvery = std::chrono::milliseconds(1000 / kPiecesPerSecond / 2);

}  // namespace

/// The voices, and the thread that decodes and queues what they play, a piece at a time. A voice leaves before it is
/// destroyed, and waits for the piece being queued for it, if any: the thread never touches a voice that is gone.
class AudioVoice::Feeder {
public:
    static Feeder& Get() {
        static Feeder feeder;
        return feeder;
    }

    void Start() {
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    /// Before the device closes: what is left is never fed again.
    void Stop() {
        thread_ = {};
        const std::scoped_lock lock(mutex_);
        voices_.clear();
    }

    void Add(AudioVoice* voice) {
        {
            const std::scoped_lock lock(mutex_);
            voices_.push_back(voice);
            added_ = true;
        }
        wake_.notify_one();
    }

    void Remove(AudioVoice* voice) {
        std::unique_lock lock(mutex_);
        std::erase(voices_, voice);
        fed_.wait(lock, [&] { return feeding_ != voice; });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            bool more = false;
            // Voices come and go while one is fed: one that moves up is fed in the next round.
            for (size_t i = 0; i < voices_.size(); ++i) {
                AudioVoice* voice = feeding_ = voices_[i];
                lock.unlock();
                more |= voice->FeedOnePiece();
                lock.lock();
                feeding_ = nullptr;
                fed_.notify_all();
            }
            if (!more) wake_.wait_for(lock, stop, kFeedEvery, [this] { return added_; });
            added_ = false;
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable fed_;
    std::vector<AudioVoice*> voices_;
    AudioVoice* feeding_ = nullptr;
    bool added_ = false;
    std::jthread thread_;
};

AudioVoice::AudioVoice(AudioClipPtr clip, Mode mode, float volume, float pitch)
    : clip_(std::move(clip)), mode_(mode), buffers_(mode == Mode::Whole ? 1 : kPiecesAhead) {
    alGenSources(1, &source_);
    alGenBuffers(std::ssize(buffers_), buffers_.data());
    spare_ = buffers_;
    Set(volume, pitch);
    Feeder::Get().Add(this);
}

AudioVoice::~AudioVoice() {
    Feeder::Get().Remove(this);
    if (!AudioDevice::IsOpen()) return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(std::ssize(buffers_), buffers_.data());
}

void AudioVoice::Set(float volume, float pitch) {
    alSourcef(source_, AL_GAIN, std::max(volume, 0.f));
    alSourcef(source_, AL_PITCH, pitch);
}

bool AudioVoice::IsSounding() const {
    if (!AudioDevice::IsOpen()) return false;
    // A whole clip is the device's once it is queued; a stream is fed to its end.
    return !fed_ || (mode_ == Mode::Whole && Query(AL_SOURCE_STATE) == AL_PLAYING);
}

void AudioVoice::StartFeeding() { Feeder::Get().Start(); }

void AudioVoice::StopFeeding() { Feeder::Get().Stop(); }

bool AudioVoice::FeedOnePiece() {
    if (fed_) return false;
    if (mode_ == Mode::Whole) {
        const AudioClip::Decoded& whole = clip_->Decode();
        Queue(buffers_.front(), whole.samples, whole.channels, whole.rate);
        alSourcePlay(source_);
        fed_ = true;
        return false;
    }
    if (!stream_) stream_.emplace(clip_->bytes());
    // Asked first: a source that runs dry during the refill is dealt with next time, and repeats nothing.
    const bool sounding = Query(AL_SOURCE_STATE) == AL_PLAYING;
    for (int spent = Query(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        spare_.push_back(buffer);
    }
    const bool queued = !spare_.empty() && QueueNextPiece(spare_.back());
    if (queued) spare_.pop_back();
    if (Query(AL_BUFFERS_QUEUED) == 0) {
        fed_ = true;
        return false;
    }
    if (!sounding) alSourcePlay(source_);
    return queued && !spare_.empty();
}

bool AudioVoice::QueueNextPiece(unsigned buffer) {
    const int frames = stream_->rate() / kPiecesPerSecond;
    std::vector<int16_t> samples = stream_->Read(frames);
    if (samples.empty() && mode_ == Mode::Looped) {
        stream_->Rewind();
        samples = stream_->Read(frames);
    }
    Queue(buffer, samples, stream_->channels(), stream_->rate());
    return !samples.empty();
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
