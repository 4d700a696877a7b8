#include "engine/audio/AudioDevice.h"

#include "engine/EngineContext.h"

namespace engine {

namespace {
// Has no state, so one for the whole process is enough.
class SilentDevice : public AudioDevice {
public:
    void PlayOneShot(const AudioClip&, float) override {}
};
} // namespace

AudioDevice& AudioDevice::Current() {
    static SilentDevice silent;
    AudioDevice* device = EngineContext::Get().Audio.Device;
    return device ? *device : silent;
}

void AudioDevice::Use(AudioDevice* device) { EngineContext::Get().Audio.Device = device; }

} // namespace engine
