// WebSoundDevice: the browser's sound, on Web Audio (the page's half is
// WebAudioLibrary.js). Clips are MP3 or WAV files that the browser decodes in the
// background and keeps as buffers; the device knows each by its file path and the page's
// handle. One-shots play on MaxVoices voices, as on the desktop (OpenAlDevice): a sound
// takes a voice whose clip has ended, or, when every voice is busy, cuts the one that
// started longest ago. A voice ends when the audio context's clock passes its clip's
// length; that clock stands still while the context is suspended (before the first
// gesture, in a hidden tab), so a sound asked for then keeps its voice until it has
// played. While paused (a hidden tab) the context sleeps and new one-shots are dropped.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::backend {

class WebSoundDevice : public AudioDevice {
public:
    // As many as the desktop's OpenAlDevice.
    static constexpr int MaxVoices = 32;

    // The page's sound, or null when the browser has no Web Audio.
    static std::unique_ptr<WebSoundDevice> Open();

    void PlayOneShot(const AudioClip& clip, float volumeScale) override;
    void Prepare(const AudioClip& clip) override;
    bool ReadyToPlay(const AudioClip& clip) override;
    void Pause() override;
    void Resume() override;

private:
    WebSoundDevice() = default;

    struct Clip {
        unsigned Handle = 0; // 0: the file did not load or decode; never plays
        double Seconds = 0;
        bool Decoding = false;
    };
    // A clip's state, its decode started on first sight and followed after.
    const Clip& ClipFor(const std::string& filePath);
    // The voice for a sound starting at `now`; `cut` when it is still playing another.
    int FreeVoice(double now, bool& cut) const;

    std::map<std::string, Clip> clips;
    double endsAt[MaxVoices] = {}; // on the context's clock
    uint64_t startedAt[MaxVoices] = {}; // play serial per voice, to find the oldest
    uint64_t serial = 0;
    bool paused = false;
};

} // namespace engine::backend
