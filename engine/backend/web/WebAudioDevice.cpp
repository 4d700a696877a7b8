// WebAudioDevice: see WebAudioDevice.h.
#include "engine/backend/web/WebAudioDevice.h"

#include "engine/backend/web/WebSoundDevice.h"

#include <emscripten/html5.h>

namespace engine::backend {

namespace {
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    auto* device = static_cast<WebAudioDevice*>(user);
    if (event->hidden) device->Pause();
    else device->Resume();
    return EM_FALSE;
}
} // namespace

std::unique_ptr<AudioDevice> WebAudioDevice::MakeSound() { return WebSoundDevice::Open(); }

WebAudioDevice::WebAudioDevice(std::unique_ptr<AudioDevice> soundDevice) : sound(std::move(soundDevice)) {}

void WebAudioDevice::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // A hidden tab stays quiet even if a routine fires a sound meanwhile.
    if (sound && !paused) sound->PlayOneShot(clip, volumeScale);
}

void WebAudioDevice::Pause() {
    if (paused) return;
    paused = true;
    // The sound device lets its audio context sleep: a hidden tab's keeps the audio
    // hardware awake.
    if (sound) sound->Pause();
}

void WebAudioDevice::Resume() {
    if (!paused) return;
    paused = false;
    if (sound) sound->Resume();
}

void WebAudioDevice::Vibrate() { emscripten_vibrate(VibrationMilliseconds); }

void WebAudioDevice::FollowPageVisibility() {
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
}

} // namespace engine::backend
