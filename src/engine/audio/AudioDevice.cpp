#include "engine/audio/AudioDevice.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioVoice.h"
#include "engine/base/Log.h"

namespace gf {

AudioDevice::AudioDevice() {
    // Nothing has a place in space, so headphones need no surround filter. No sound goes through an effect, and each
    // of the voices that the library makes at once keeps room for the sends to them.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, kAttributes) : nullptr;
    if (context) {
        alcMakeContextCurrent(context);
        AudioVoice::StartFeeding();
        return;
    }
    if (device) alcCloseDevice(device);
    LogInfo("No sound card: playing in silence");
}

AudioDevice::~AudioDevice() {
    ALCcontext* context = alcGetCurrentContext();
    if (!context) return;
    AudioVoice::StopFeeding();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool AudioDevice::IsOpen() { return alcGetCurrentContext() != nullptr; }

}  // namespace gf
