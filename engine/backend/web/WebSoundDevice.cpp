// WebSoundDevice: see WebSoundDevice.h.
#include "engine/backend/web/WebSoundDevice.h"

#include "engine/assets/Resources.h"
#include "engine/backend/web/WebSoundPage.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine::backend {

std::unique_ptr<WebSoundDevice> WebSoundDevice::Open() {
    if (!sinkshot_web_sound_open()) return nullptr;
    // The constructor is private, which make_unique cannot reach, hence the plain new.
    return std::unique_ptr<WebSoundDevice>(new WebSoundDevice());
}

// The file is read and its decode started once per path. A failed clip stays in the map with
// Handle 0, so later calls neither try again nor repeat the warning.
const WebSoundDevice::Clip& WebSoundDevice::ClipFor(const std::string& filePath) {
    auto [entry, added] = clips.try_emplace(filePath);
    Clip& clip = entry->second;
    if (added) {
        const auto bytes = Resources::ReadFile(filePath);
        if (!bytes) {
            Log::Warning("sound: cannot read " + filePath);
            return clip;
        }
        clip.Handle = sinkshot_web_sound_decode(bytes->data(), static_cast<int>(bytes->size()));
        clip.Decoding = true;
    }
    if (clip.Decoding) {
        // Asked again on each call until the page answers: 0 is still decoding, 1 is ready with
        // Seconds filled in, anything else is a failure.
        const int state = sinkshot_web_sound_clip(clip.Handle, &clip.Seconds);
        if (state == 0) return clip;
        clip.Decoding = false;
        if (state != 1) {
            Log::Warning("sound: " + filePath + ": the browser cannot decode it");
            clip.Handle = 0;
        }
    }
    return clip;
}

bool WebSoundDevice::ReadyToPlay(const AudioClip& clip) {
    // A clip that failed counts as ready too, so nobody waits for it forever; PlayOneShot then
    // drops it for its zero Handle.
    return clip.FilePath.empty() || !ClipFor(clip.FilePath).Decoding;
}

void WebSoundDevice::Prepare(const AudioClip& clip) {
    if (!clip.FilePath.empty()) ClipFor(clip.FilePath);
}

int WebSoundDevice::FreeVoice(double now, bool& cut) const {
    int oldest = 0;
    for (int i = 0; i < MaxVoices; ++i) {
        if (endsAt[i] <= now) {
            cut = false;
            return i;
        }
        // Age goes by serial, not by time, since sounds started while the clock stands still share
        // one time. With voices 0 to 31 holding serials 1 to 32 and all busy, the next sound cuts
        // voice 0 and gets serial 33, so the one after cuts voice 1.
        if (startedAt[i] < startedAt[oldest]) oldest = i;
    }
    cut = true;
    return oldest;
}

void WebSoundDevice::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (paused || clip.FilePath.empty()) return;
    // A clip still decoding is silent here: DeferredAudioDevice holds its shots meanwhile.
    const Clip& sound = ClipFor(clip.FilePath);
    if (!sound.Handle || sound.Decoding) return;
    const double now = sinkshot_web_sound_time();
    bool cut = false;
    const int voice = FreeVoice(now, cut);
    sinkshot_web_sound_play(voice, sound.Handle, std::clamp(volumeScale, 0.0f, 4.0f), cut ? 1 : 0);
    // A 1.5 second clip started at 10.0 keeps its voice until the clock reads 11.5.
    endsAt[voice] = now + sound.Seconds;
    startedAt[voice] = ++serial;
}

void WebSoundDevice::Pause() {
    if (paused) return;
    paused = true;
    sinkshot_web_suspend_audio(1);
}

void WebSoundDevice::Resume() {
    if (!paused) return;
    paused = false;
    sinkshot_web_suspend_audio(0);
}

} // namespace engine::backend
