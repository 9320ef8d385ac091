/*
 * Lets libsndfile read a sound file from memory through callbacks that move position_ over bytes_.
 * They get the decoder's own address, so it must stay where it was built. When no file is open,
 * frames() is 0 and Read returns nothing.
 */
#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>

#include <cstdio>

#include "engine/base/Math.h"

namespace gf {
namespace {

// AudioVoice::Queue tells only mono and stereo apart.
constexpr int kMostChannels = 2;
// Limits frames, not time: ten minutes at 48000 frames a second, twenty at 24000.
constexpr int64_t kMostFrames = 48000 * 600;

AudioDecoder& Self(void* decoder) { return *static_cast<AudioDecoder*>(decoder); }

}  // namespace

AudioDecoder::AudioDecoder(std::string_view bytes) : bytes_(bytes), file_(nullptr, sf_close) {
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* self) -> sf_count_t { return std::ssize(Self(self).bytes_); },
        .seek = [](sf_count_t offset, int from, void* self) -> sf_count_t {
            AudioDecoder& decoder = Self(self);
            const int64_t size = std::ssize(decoder.bytes_);
            const int64_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? decoder.position_ : size;
            // Held within the file: from position 40 of 100 bytes, an offset of -50 becomes -40
            // and lands on 0.
            return decoder.position_ = origin + Clamp<int64_t>(offset, -origin, size - origin);
        },
        .read = [](void* target, sf_count_t count, void* self) -> sf_count_t {
            AudioDecoder& decoder = Self(self);
            // Copies fewer bytes near the end. A position beyond the end would throw, which the
            // clamp in seek prevents.
            const size_t copied = decoder.bytes_.copy(static_cast<char*>(target), count, decoder.position_);
            decoder.position_ += copied;
            return copied;
        },
        .tell = [](void* self) -> sf_count_t { return Self(self).position_; },
    };
    SF_INFO info{};
    file_.reset(sf_open_virtual(&memory, SFM_READ, &info, this));
    if (info.channels > kMostChannels || info.frames > kMostFrames) file_.reset();
    // Channels and rate stay 1, so callers can still divide by the rate.
    if (!file_) return;
    channels_ = info.channels;
    rate_ = info.samplerate;
    frames_ = info.frames;
}

std::vector<int16_t> AudioDecoder::Read(int64_t frames) {
    if (!file_) return {};
    // The library's own conversion to 16 bits wraps round on a peak that overshoots.
    std::vector<float> exact(frames * channels_);
    // The count read is in frames, so a short read at the end shrinks the result to what arrived.
    std::vector<int16_t> samples(sf_readf_float(file_.get(), exact.data(), frames) * channels_);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = ToInt<int16_t>(exact[i] * INT16_MAX);
    return samples;
}

void AudioDecoder::Rewind() {
    if (file_) sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace gf
