/*
 * Logs the request first, so it counts even where the device ignores it.
 */
#include "engine/audio/Vibration.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLog.h"

namespace engine {

void Vibration::Vibrate() {
    AudioLog::RecordVibration();
    AudioDevice::Current().Vibrate();
}

} // namespace engine
