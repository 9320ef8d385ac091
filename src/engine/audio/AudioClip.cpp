/*
 * Works out a clip's length and samples at the first request and keeps them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoder.h"

namespace gf {

float AudioClip::Length() const {
    if (!length_) {
        const AudioDecoder decoder(bytes_);
        // A damaged file has 0 frames at rate 1, which gives 0.
        length_ = static_cast<float>(decoder.frames()) / decoder.rate();
    }
    return *length_;
}

const AudioClip::Decoded& AudioClip::Decode() const {
    if (!decoded_) {
        AudioDecoder decoder(bytes_);
        decoded_ = {decoder.channels(), decoder.rate(), decoder.Read(decoder.frames())};
    }
    return *decoded_;
}

}  // namespace gf
