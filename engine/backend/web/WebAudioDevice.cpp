// WebAudioDevice: see WebAudioDevice.h.
#include "engine/backend/web/WebAudioDevice.h"

#include <emscripten/html5.h>

extern "C" void sinkshot_web_suspend_audio(int suspend);

namespace engine::backend {

namespace {
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    auto* device = static_cast<WebAudioDevice*>(user);
    if (event->hidden) device->Pause();
    else device->Resume();
    return EM_FALSE;
}
} // namespace

WebAudioDevice::WebAudioDevice(std::unique_ptr<AudioDevice> soundDevice) : sound(std::move(soundDevice)) {}

void WebAudioDevice::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // A hidden tab stays quiet even if a routine fires a sound meanwhile.
    if (sound && !paused) sound->PlayOneShot(clip, volumeScale);
}

void WebAudioDevice::Pause() {
    if (paused) return;
    paused = true;
    if (sound) sound->Pause();
    // A hidden tab's audio context keeps the audio hardware awake; let it sleep.
    sinkshot_web_suspend_audio(1);
}

void WebAudioDevice::Resume() {
    if (!paused) return;
    paused = false;
    sinkshot_web_suspend_audio(0);
    if (sound) sound->Resume();
}

void WebAudioDevice::Vibrate() { emscripten_vibrate(VibrationMilliseconds); }

void WebAudioDevice::FollowPageVisibility() {
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
}

} // namespace engine::backend
