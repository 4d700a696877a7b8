/*
 * Shots and clips that cannot be used yet wait in held and toPrepare, which Pump works through. A
 * null device has two meanings, told apart by attached: still to come, so they wait, or never
 * coming, so they are dropped. Nothing here signals a file's arrival, so Pump has to keep asking.
 */
#include "engine/audio/DeferredAudioDevice.h"

namespace engine {

void DeferredAudioDevice::Attach(std::unique_ptr<AudioDevice> next) {
    device = std::move(next);
    attached = true;
    if (!device) {
        held.clear();
        toPrepare.clear();
        return;
    }
    if (paused) device->Pause();
    Pump();
}

bool DeferredAudioDevice::FileReady(const AudioClip& clip) const {
    return device && !fileExpected(clip.FilePath);
}

// FileReady goes first: it rules out a null device, and ReadyToPlay may start a decode, which
// needs the file.
bool DeferredAudioDevice::Ready(const AudioClip& clip) { return FileReady(clip) && device->ReadyToPlay(clip); }

void DeferredAudioDevice::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // While paused, as every device: a hidden tab stays quiet.
    if ((attached && !device) || paused) return;
    if (!Ready(clip)) {
        held.push_back({clip, volumeScale});
        return;
    }
    // Shots asked for earlier go first.
    PlayHeld();
    device->PlayOneShot(clip, volumeScale);
}

void DeferredAudioDevice::Prepare(const AudioClip& clip) {
    if (FileReady(clip)) device->Prepare(clip);
    else PrepareWhenReady(clip);
}

void DeferredAudioDevice::PrepareWhenReady(const AudioClip& clip) {
    if (attached && !device) return;
    toPrepare.push_back(clip);
}

void DeferredAudioDevice::Pause() {
    paused = true;
    if (device) device->Pause();
}

void DeferredAudioDevice::Resume() {
    paused = false;
    if (device) device->Resume();
    if (device) PlayHeld();
}

void DeferredAudioDevice::Vibrate() {
    if (device) device->Vibrate();
}

void DeferredAudioDevice::PlayHeld() {
    if (paused) return;
    for (auto it = held.begin(); it != held.end();) {
        // A waiting shot does not block later ones: with A still decoding and B ready, B plays now
        // and A stays held.
        if (!Ready(it->Clip)) {
            ++it;
            continue;
        }
        device->PlayOneShot(it->Clip, it->VolumeScale);
        it = held.erase(it);
    }
}

void DeferredAudioDevice::Pump() {
    if (!device) return;
    PlayHeld();
    for (auto it = toPrepare.begin(); it != toPrepare.end(); ++it) {
        if (!FileReady(*it)) continue;
        // Copied because erase destroys the element; it also invalidates the iterator, so the loop
        // must end here.
        const AudioClip clip = *it;
        toPrepare.erase(it);
        device->Prepare(clip);
        break;
    }
}

} // namespace engine
