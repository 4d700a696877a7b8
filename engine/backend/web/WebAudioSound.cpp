// WebAudioSound: the page's sound is the shared OpenAL device (Emscripten maps OpenAL
// onto Web Audio). A browser without Web Audio gives a silent device, never a crash.
#include "engine/backend/openal/OpenAlDevice.h"
#include "engine/backend/web/WebAudioDevice.h"

namespace engine::backend {

std::unique_ptr<AudioDevice> WebAudioDevice::MakeSound() {
    auto device = std::make_unique<OpenAlDevice>();
    if (device->Silent()) return nullptr;
    return device;
}

} // namespace engine::backend
