// WebAudioSound: which sound device the page plays through.
#include "engine/backend/web/WebAudioDevice.h"

namespace engine::backend {

std::unique_ptr<AudioDevice> WebAudioDevice::MakeSound() { return nullptr; }

} // namespace engine::backend
