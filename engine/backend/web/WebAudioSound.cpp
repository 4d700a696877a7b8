// WebAudioSound: the page's sound is the shared OpenAL device (Emscripten maps OpenAL
// onto Web Audio), its output through the page's limiter (WebAudioLibrary.js). A browser
// without Web Audio gives a silent device, never a crash.
#include "engine/backend/openal/OpenAlDevice.h"
#include "engine/backend/web/WebAudioDevice.h"

extern "C" void sinkshot_web_audio_limit();

namespace engine::backend {

std::unique_ptr<AudioDevice> WebAudioDevice::MakeSound() {
    auto device = std::make_unique<OpenAlDevice>();
    if (device->Silent()) return nullptr;
    sinkshot_web_audio_limit();
    return device;
}

} // namespace engine::backend
