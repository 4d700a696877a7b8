// AudioDevice: what a platform's sound backend offers. The default device plays nothing
// (headless); the desktop and browser builds install an OpenAL one at start-up.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Plays a clip once on a voice of its own; the voice is given back when it ends.
    virtual void PlayOneShot(const AudioClip& clip, float volumeScale) = 0;
    // Decodes a clip ahead of its first play, so that play costs its frame nothing.
    virtual void Prepare(const AudioClip&) {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Vibrate() {}

    static AudioDevice& Current();
    static void Use(AudioDevice* device); // not owned; null restores the silent device
};

} // namespace engine
