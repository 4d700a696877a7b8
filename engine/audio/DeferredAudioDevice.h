// DeferredAudioDevice: an audio device in front of one that is not there yet, for sounds
// whose files are not there yet either. The browser opens its sound device only after the
// first frame (creating an audio context costs that frame tens of milliseconds) and
// fetches the sound files after it too, and decodes them in the background, while the
// game may play a sound at any time. A one-shot asked for before the device is attached,
// while its clip's file is expected (the test given at construction: Resources::Expected,
// from the assets above) or while the device is still decoding it
// (AudioDevice::ReadyToPlay), is held, and played as soon as all three are done, in the
// order asked: never dropped. Clips given to PrepareWhenReady are decoded one a frame
// once they can be, so that their first play decodes nothing.
// While paused (a hidden tab) new one-shots are dropped, as by every device, and held ones
// stay held: they were asked for while the game was seen. Pause and Resume are passed on,
// and a device attached while paused starts paused.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class DeferredAudioDevice : public AudioDevice {
public:
    // Whether a file (a clip's FilePath) is still to come.
    using FileTest = bool (*)(const std::string& filePath);
    explicit DeferredAudioDevice(FileTest fileExpected) : fileExpected(fileExpected) {}

    // The device that plays from now on; null: there is none (no sound on this page),
    // and what is held is let go.
    void Attach(std::unique_ptr<AudioDevice> device);
    bool Attached() const { return attached; }

    void PlayOneShot(const AudioClip& clip, float volumeScale) override;
    void Prepare(const AudioClip& clip) override;
    void Pause() override;
    void Resume() override;
    void Vibrate() override;

    // Decodes this clip once the device is attached and its file is in.
    void PrepareWhenReady(const AudioClip& clip);
    // Once a frame: plays the held one-shots that can play now and prepares one clip.
    void Pump();

    size_t HeldCount() const { return held.size(); }

private:
    struct HeldShot {
        AudioClip Clip;
        float VolumeScale = 1.0f;
    };
    bool FileReady(const AudioClip& clip) const;
    bool Ready(const AudioClip& clip);
    void PlayHeld();

    FileTest fileExpected;
    std::unique_ptr<AudioDevice> device;
    bool attached = false;
    bool paused = false;
    std::vector<HeldShot> held;
    std::vector<AudioClip> toPrepare;
};

} // namespace engine
