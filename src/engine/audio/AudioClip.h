#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"

namespace gf {

/// A sound file. It stays encoded until it is played; a damaged one has no length and plays as nothing.
class AudioClip : public Asset {
public:
    struct Decoded {
        int channels, rate;
        std::vector<int16_t> samples;
    };

    AudioClip(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    std::string_view bytes() const { return bytes_; }
    float Length() const;
    /// All of it, decoded at the first call and kept: for short sounds.
    const Decoded& Decode() const;

private:
    std::string bytes_;
    mutable std::optional<float> length_;
    mutable std::optional<Decoded> decoded_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace gf
