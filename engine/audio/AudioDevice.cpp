#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
class SilentDevice : public AudioDevice {
public:
    void PlayOneShot(const AudioClip&, float) override {}
};
SilentDevice silent;
AudioDevice* current = &silent;
} // namespace

AudioDevice& AudioDevice::Current() { return *current; }
void AudioDevice::Use(AudioDevice* device) { current = device ? device : &silent; }

} // namespace engine
