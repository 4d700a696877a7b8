// WavFile: reads RIFF/WAVE sound files holding uncompressed PCM (8 or 16 bits, mono or
// stereo), the format of the game's sounds. Chunks other than "fmt " and "data" are
// skipped; anything else is refused with a reason, never read past its end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::backend {

struct PcmSound {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::vector<uint8_t> Samples; // interleaved, little-endian
};

std::optional<PcmSound> ParseWav(const std::string& bytes, std::string* error = nullptr);

} // namespace engine::backend
