// AudioEmitter: a sound source on an object. PlayOneShot plays a clip once through the
// audio device and records it in the AudioLog (by clip path), so that dumps and tests
// see every sound. Playing no clip is silent and records nothing.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioEmitter : public ComponentBase<AudioEmitter> {
public:
    float Volume = 1.0f;
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    int PlayCount() const { return playCount; }

private:
    int playCount = 0;
};

} // namespace engine
