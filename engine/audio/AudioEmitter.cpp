/*
 * Counts and logs a shot before the device gets it, so the tallies are the same whatever device is
 * installed.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLog.h"

namespace engine {

void AudioEmitter::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    ++playCount;
    AudioLog::Record(clip->Path);
    AudioDevice::Current().PlayOneShot(*clip, Volume * volumeScale);
}

} // namespace engine
