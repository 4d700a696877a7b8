// WavFile: reads RIFF/WAVE sound files into 16-bit (or 8-bit) PCM, on every target with
// the same code. It takes uncompressed PCM (8 or 16 bits) and 4-bit IMA ADPCM (the
// game's own sounds, a quarter of the size of 16-bit PCM), mono or stereo. Chunks other
// than "fmt ", "fact" and "data" are skipped; anything else is refused with a reason,
// never read past its end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PcmSound {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;        // of Samples: ADPCM decodes to 16
    std::vector<uint8_t> Samples; // interleaved, little-endian
};

std::optional<PcmSound> ParseWav(const std::string& bytes, std::string* error = nullptr);

} // namespace engine
