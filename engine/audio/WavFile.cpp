// WavFile: see WavFile.h. The IMA ADPCM decoder is the standard one (the step table and
// index adjustments of the IMA recommendation, in the block layout of RIFF format 0x11),
// written here because it is a few dozen lines and no library in our registries offers
// it for both the desktop and the browser builds.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatImaAdpcm = 0x11;
constexpr uint16_t FormatExtensible = 0xFFFE;

uint32_t Read32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t Read16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
std::optional<PcmSound> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

constexpr std::array<int, 89> StepSizes = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 16> IndexSteps = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// One channel's decoder state between nibbles.
struct AdpcmChannel {
    int Predictor = 0;
    int Index = 0;

    int16_t Decode(uint8_t nibble) {
        const int step = StepSizes[static_cast<size_t>(Index)];
        int delta = step >> 3;
        if (nibble & 4) delta += step;
        if (nibble & 2) delta += step >> 1;
        if (nibble & 1) delta += step >> 2;
        Predictor = std::clamp(nibble & 8 ? Predictor - delta : Predictor + delta, -32768, 32767);
        Index = std::clamp(Index + IndexSteps[nibble], 0, 88);
        return static_cast<int16_t>(Predictor);
    }
};

void Put16(std::vector<uint8_t>& out, size_t sampleIndex, int16_t value) {
    out[sampleIndex * 2] = static_cast<uint8_t>(value & 0xFF);
    out[sampleIndex * 2 + 1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}

// Decodes `data` (whole blocks of `blockAlign` bytes; a short last block is decoded as
// far as it goes) into interleaved 16-bit samples. Each block starts, per channel, with
// the first sample and the step index; then come groups of four bytes (eight samples) per
// channel in turn, low nibble first.
std::optional<std::vector<uint8_t>> DecodeImaAdpcm(const std::string& data, int channels, size_t blockAlign,
                                                   size_t frameLimit, std::string* error) {
    const size_t header = 4 * static_cast<size_t>(channels);
    if (blockAlign <= header || (blockAlign - header) % header != 0) {
        if (error) *error = "an ADPCM block size that does not fit its channels";
        return std::nullopt;
    }
    size_t frames = 0;
    for (size_t at = 0; at + header <= data.size(); at += blockAlign) {
        const size_t body = std::min(blockAlign, data.size() - at) - header;
        frames += 1 + body / header * 8;
    }
    frames = std::min(frames, frameLimit);
    std::vector<uint8_t> out(frames * static_cast<size_t>(channels) * 2);

    size_t frame = 0;
    for (size_t at = 0; at + header <= data.size() && frame < frames; at += blockAlign) {
        const size_t blockEnd = std::min(at + blockAlign, data.size());
        std::vector<AdpcmChannel> state(static_cast<size_t>(channels));
        for (size_t c = 0; c < state.size(); ++c) {
            state[c].Predictor = static_cast<int16_t>(Read16(data, at + 4 * c));
            state[c].Index = std::min<int>(static_cast<uint8_t>(data[at + 4 * c + 2]), 88);
            Put16(out, frame * state.size() + c, static_cast<int16_t>(state[c].Predictor));
        }
        const size_t firstFrame = frame + 1;
        const size_t groups = (blockEnd - at - header) / header;
        for (size_t g = 0; g < groups; ++g) {
            for (size_t c = 0; c < state.size(); ++c) {
                const size_t bytes = at + header + (g * state.size() + c) * 4;
                for (size_t k = 0; k < 8; ++k) {
                    const size_t f = firstFrame + g * 8 + k;
                    if (f >= frames) break;
                    const uint8_t byte = static_cast<uint8_t>(data[bytes + k / 2]);
                    const uint8_t nibble = k % 2 == 0 ? byte & 0x0F : byte >> 4;
                    Put16(out, f * state.size() + c, state[c].Decode(nibble));
                }
            }
        }
        frame = std::min(frames, firstFrame + groups * 8);
    }
    return out;
}
} // namespace

std::optional<PcmSound> ParseWav(const std::string& b, std::string* error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return Fail(error, "not a RIFF/WAVE file");
    PcmSound sound;
    uint16_t format = 0;
    size_t blockAlign = 0;
    size_t factFrames = SIZE_MAX; // ADPCM's exact length; the last block is padded
    std::string data;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const size_t size = Read32(b, at + 4);
        const size_t body = at + 8;
        if (size > b.size() - body) return Fail(error, "a chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return Fail(error, "the format chunk is too short");
            format = Read16(b, body);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format's first two bytes.
            if (format == FormatExtensible && size >= 26) format = Read16(b, body + 24);
            if (format != FormatPcm && format != FormatImaAdpcm) return Fail(error, "neither PCM nor IMA ADPCM");
            sound.Channels = Read16(b, body + 2);
            sound.SampleRate = static_cast<int>(Read32(b, body + 4));
            blockAlign = Read16(b, body + 12);
            sound.BitsPerSample = Read16(b, body + 14);
            haveFormat = true;
        } else if (id == "fact" && size >= 4) {
            factFrames = Read32(b, body);
        } else if (id == "data") {
            data = b.substr(body, size);
            haveData = true;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    if (!haveData) return Fail(error, "no data chunk");
    if (sound.Channels != 1 && sound.Channels != 2) return Fail(error, "only mono and stereo are supported");
    if (sound.SampleRate <= 0) return Fail(error, "no sample rate");

    if (format == FormatImaAdpcm) {
        if (sound.BitsPerSample != 4) return Fail(error, "only 4-bit IMA ADPCM is supported");
        auto samples = DecodeImaAdpcm(data, sound.Channels, blockAlign, factFrames, error);
        if (!samples) return std::nullopt;
        sound.Samples = std::move(*samples);
        sound.BitsPerSample = 16;
        return sound;
    }
    if (sound.BitsPerSample != 8 && sound.BitsPerSample != 16) return Fail(error, "only 8 and 16 bit samples are supported");
    sound.Samples.assign(data.begin(), data.end());
    const size_t frame = static_cast<size_t>(sound.Channels * sound.BitsPerSample / 8);
    sound.Samples.resize(sound.Samples.size() / frame * frame); // drop a torn last frame
    return sound;
}

} // namespace engine
