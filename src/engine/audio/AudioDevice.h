#pragma once

namespace gf {

/// The sound card, open for as long as this lives. Without it, or without a card, everything plays in silence.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static bool IsOpen();
};

}  // namespace gf
