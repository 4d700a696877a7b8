// OpenAlDevice: the sound of the desktop build (the browser has its own, WebSoundDevice,
// with the same pool). Clips are MP3 or WAV files, decoded once (ClipDecoder.h) and kept
// by file path. One-shots play on a pool of MaxVoices sources: a sound
// takes a source whose clip has ended (so a long battle's thousand shots all play), or,
// when every source is busy, the one that started longest ago. If no audio device opens
// (a machine or CI runner without sound) it stays silent after one warning. The mix goes
// through the output's limiter where OpenAL has one (OpenAL Soft's), so that overlapping
// clips never clip.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::backend {

class OpenAlDevice : public AudioDevice {
public:
    static constexpr int MaxVoices = 32;

    OpenAlDevice();
    ~OpenAlDevice() override;
    // A device that sounds nowhere and mixes only when Render asks, at `rate`, stereo,
    // 32-bit float, with or without the output limiter: what the speakers would get, for
    // measuring the mix (tools/sound-mix-desktop). Null where OpenAL has no loopback
    // devices.
    static std::unique_ptr<OpenAlDevice> Loopback(int rate, bool limiter);
    // Mixes the next `frames` frames of a loopback device into `stereo` (interleaved).
    bool Render(float* stereo, int frames);
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    void PlayOneShot(const AudioClip& clip, float volumeScale) override;
    void Prepare(const AudioClip& clip) override;
    bool ReadyToPlay(const AudioClip& clip) override;
    // While paused (a minimised window, a hidden tab) nothing sounds and new one-shots are dropped.
    void Pause() override;
    void Resume() override;

    bool Silent() const { return context == nullptr; }
    int PlayingVoices() const;

private:
    struct Unopened {};
    explicit OpenAlDevice(Unopened) {}
    void Open(void* openedDevice, const int* attributes);
    // A clip's buffer once decoded, or 0: still decoding (see decoding) or not playable.
    unsigned BufferFor(const std::string& filePath);
    unsigned MakeBuffer(const std::string& filePath, const PcmSound& sound);
    unsigned FreeSource();

    // The OpenAL handles, kept opaque so that this header includes no OpenAL header.
    void* device = nullptr;
    void* context = nullptr;
    std::vector<unsigned> sources;
    std::vector<uint64_t> startedAt; // play serial per source, to find the oldest
    uint64_t serial = 0;
    std::map<std::string, unsigned> buffers; // 0: the file did not load
    // File path -> ClipDecoder ticket.
    std::map<std::string, unsigned> decoding;
    std::vector<unsigned> pausedSources;
    bool paused = false;
};

} // namespace engine::backend
