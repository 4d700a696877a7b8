/*
 * Turns the bytes of a WAV file into raw samples plus their layout. ParseWav walks the chunk list
 * once, collecting the format and the data in whichever order they come, and checks the collected
 * values only after the walk. Failures go through Fail, which fills the optional reason and
 * returns nullopt.
 */
#include "engine/backend/openal/WavFile.h"

namespace engine::backend {

namespace {
// Little-endian, whatever the host's order. The casts to uint8_t keep bytes of 0x80 and above from
// sign-extending into the higher bits. The caller makes sure that at + 4 is within the string.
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
} // namespace

std::optional<PcmSound> ParseWav(const std::string& b, std::string* error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return Fail(error, "not a RIFF/WAVE file");
    PcmSound sound;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const size_t size = Read32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, whereas
        // body + size could where size_t has 32 bits.
        if (size > b.size() - body) return Fail(error, "a chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return Fail(error, "the format chunk is too short");
            uint16_t format = Read16(b, body);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format's first two bytes.
            if (format == 0xFFFE && size >= 26) format = Read16(b, body + 24);
            if (format != 1) return Fail(error, "not uncompressed PCM");
            sound.Channels = Read16(b, body + 2);
            sound.SampleRate = static_cast<int>(Read32(b, body + 4));
            sound.BitsPerSample = Read16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            sound.Samples.assign(b.begin() + static_cast<std::ptrdiff_t>(body),
                                 b.begin() + static_cast<std::ptrdiff_t>(body + size));
            haveData = true;
        }
        // A 5-byte chunk advances by 6. After an odd last chunk this may land one past the end,
        // which simply ends the loop.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    if (!haveData) return Fail(error, "no data chunk");
    if (sound.Channels != 1 && sound.Channels != 2) return Fail(error, "only mono and stereo are supported");
    if (sound.BitsPerSample != 8 && sound.BitsPerSample != 16) return Fail(error, "only 8 and 16 bit samples are supported");
    // A stored rate above the int range came out negative in the cast, so it is refused here too.
    if (sound.SampleRate <= 0) return Fail(error, "no sample rate");
    // The checks above make this 1, 2 or 4, never zero. For 16-bit stereo it is 4, so 10 bytes of
    // samples are cut to 8.
    const size_t frame = static_cast<size_t>(sound.Channels * sound.BitsPerSample / 8);
    sound.Samples.resize(sound.Samples.size() / frame * frame); // drop a torn last frame
    return sound;
}

} // namespace engine::backend
