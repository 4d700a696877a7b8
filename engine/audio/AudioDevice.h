// AudioDevice: what a platform's sound backend offers. The default device plays nothing
// (headless); the desktop build installs an OpenAL one at start-up, the browser its own
// on Web Audio.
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
    // False while the clip's samples are still being decoded in the background (the
    // browser decodes compressed clips so), starting that decode if it has not begun: a
    // one-shot asked for meanwhile must be held, not played into silence. True once the
    // clip can play, and for a clip that will never play (a damaged file).
    virtual bool ReadyToPlay(const AudioClip&) { return true; }
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Vibrate() {}

    static AudioDevice& Current();
    static void Use(AudioDevice* device); // not owned; null restores the silent device
};

} // namespace engine
