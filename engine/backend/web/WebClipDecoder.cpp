// WebClipDecoder: the browser's ClipDecoder. The page decodes every clip with Web Audio's
// decodeAudioData on the sound device's own audio context (off the main thread, so a
// clip's first play costs its frame nothing); the samples come back as 32-bit floats at
// the context's rate, mixed down to mono, and are taken here as 16-bit PCM.
#include "engine/backend/openal/ClipDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

extern "C" {
unsigned sinkshot_web_audio_decode(const char* bytes, int length);
// 0 while pending; 1 done: writes [rate, frames] and the malloc'd samples; 2 failed.
int sinkshot_web_audio_take(unsigned ticket, int* rateAndFrames, float** samples);
}

namespace engine::backend::ClipDecoder {

unsigned Start(const std::string&, const std::string& bytes) { return sinkshot_web_audio_decode(bytes.data(), static_cast<int>(bytes.size())); }

State Take(unsigned ticket, PcmSound& sound, std::string& why) {
    int rateAndFrames[2] = {0, 0};
    float* samples = nullptr;
    const int state = sinkshot_web_audio_take(ticket, rateAndFrames, &samples);
    if (state == 0) return State::Pending;
    if (state != 1 || !samples) {
        why = "the browser cannot decode it";
        return State::Failed;
    }
    sound.Channels = 1;
    sound.SampleRate = rateAndFrames[0];
    sound.BitsPerSample = 16;
    const size_t frames = static_cast<size_t>(std::max(0, rateAndFrames[1]));
    sound.Samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const long value = std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
        sound.Samples[2 * i] = static_cast<uint8_t>(value & 0xFF);
        sound.Samples[2 * i + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
    std::free(samples);
    return State::Done;
}

} // namespace engine::backend::ClipDecoder
