#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioState.h"
#include "engine/core/BoundState.h"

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
    AudioDevice* device = BoundState<AudioState>::Get().Device;
    return device ? *device : silent;
}

void AudioDevice::Use(AudioDevice* device) { BoundState<AudioState>::Get().Device = device; }

} // namespace engine
