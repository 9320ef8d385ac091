#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct sf_private_tag;

namespace gf {

/// Reads samples out of a sound file in memory, which must outlive it. A damaged file reads as empty.
class AudioDecoder {
public:
    explicit AudioDecoder(std::string_view bytes);
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    int64_t frames() const { return frames_; }

    /// The next `frames` frames, the channels interleaved; fewer at the end.
    std::vector<int16_t> Read(int64_t frames);
    void Rewind();

private:
    std::string_view bytes_;
    int64_t position_ = 0, frames_ = 0;
    int channels_ = 1, rate_ = 1;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
};

}  // namespace gf
