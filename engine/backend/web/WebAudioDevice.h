// WebAudioDevice: the browser's sound device. Sound is the page's own Web Audio device
// (WebSoundDevice), passed through unchanged; this adds what only a page can do: the
// phone's vibration (navigator.vibrate) and pausing sound while the tab is hidden. A page
// without Web Audio still runs, silent.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine::backend {

class WebAudioDevice : public AudioDevice {
public:
    static constexpr int VibrationMilliseconds = 40;

    // The page's Web Audio device, or null when the page has no Web Audio.
    static std::unique_ptr<AudioDevice> MakeSound();

    explicit WebAudioDevice(std::unique_ptr<AudioDevice> sound); // may be null: silent
    void PlayOneShot(const AudioClip& clip, float volumeScale) override;
    void Pause() override;
    void Resume() override;
    void Vibrate() override;

    // Pauses while the page is hidden, resumes when it shows again.
    void FollowPageVisibility();

private:
    std::unique_ptr<AudioDevice> sound;
    bool paused = false;
};

} // namespace engine::backend
