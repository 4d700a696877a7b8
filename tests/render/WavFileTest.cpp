// Reading sound files: the game's own, and damaged or foreign ones refused safely.
#include "engine/backend/openal/WavFile.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

using engine::backend::ParseWav;

namespace {
std::string Le32(uint32_t v) {
    // Lowest byte first on any host, as WAV files store numbers: 1000 becomes E8 03 00 00. The
    // braces build the string from single characters, so zero bytes are kept.
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string Chunk(const std::string& id, const std::string& body) {
    // The size field leaves out the padding byte: "odd" is stored with size 3 but takes 4 bytes
    // after its header.
    return id + Le32(static_cast<uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string Format(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    // The derived fields follow from the arguments: 44100 Hz, 2 channels and 16 bits give 176400
    // bytes per second and 4 bytes per sample frame.
    return Chunk("fmt ", Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
                             Le16(static_cast<uint16_t>(channels * bits / 8)) + Le16(bits));
}
// The size counts "WAVE" and the chunks, but not the 8 bytes before them.
std::string Riff(const std::string& chunks) { return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }
} // namespace

TEST(WavFile, ReadsPcmAndSkipsOtherChunksWithTheirPadding) {
    // No zero byte may appear here, as the string is built from a literal and would end at it.
    const std::string samples = "\x01\x02\x03\x04\x05\x06\x07\x08";
    // The odd-sized chunk sits before the data on purpose: a reader that forgot its padding would
    // look for "data" one byte early.
    const std::string file = Riff(Format(1, 2, 44100, 16) + Chunk("LIST", "odd") + Chunk("data", samples));
    std::string why;
    const auto sound = ParseWav(file, &why);
    ASSERT_TRUE(sound) << why;
    EXPECT_EQ(sound->Channels, 2);
    EXPECT_EQ(sound->SampleRate, 44100);
    EXPECT_EQ(sound->BitsPerSample, 16);
    EXPECT_EQ(std::string(sound->Samples.begin(), sound->Samples.end()), samples);
}

TEST(WavFile, RefusesWhatItCannotPlay) {
    const std::string pcm = Format(1, 1, 22050, 16);
    struct Case {
        const char* What;
        std::string File;
    };
    // The last case claims 1000 bytes of data but holds 2.
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "OggS and some more bytes"},
        {"compressed", Riff(Format(2, 1, 22050, 4) + Chunk("data", "abcd"))},
        {"24 bit", Riff(Format(1, 1, 22050, 24) + Chunk("data", "abcdef"))},
        {"six channels", Riff(Format(1, 6, 22050, 16) + Chunk("data", std::string(12, 'x')))},
        {"no data", Riff(pcm)},
        {"no format", Riff(Chunk("data", "abcd"))},
        {"chunk past the end", Riff(pcm) + "data" + Le32(1000) + "ab"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseWav(c.File, &why)) << c.What;
        EXPECT_FALSE(why.empty()) << c.What;
    }
}

TEST(WavFile, TheGameSoundsRead) {
    engine::Resources::SetRoot(std::string(SINKSHOT_SOURCE_DIR) + "/assets");
    for (const char* name : {"Sounds/shoot", "Sounds/explode", "Sounds/add-coin"}) {
        const auto clip = engine::Resources::LoadAudioClip(name);
        if (!clip) continue; // the art may not have landed in this checkout
        const auto bytes = engine::Resources::ReadFile(clip->FilePath);
        // Stops the test here on failure, since the contents are dereferenced below.
        ASSERT_TRUE(bytes) << name;
        std::string why;
        const auto sound = ParseWav(*bytes, &why);
        ASSERT_TRUE(sound) << name << ": " << why;
        EXPECT_FALSE(sound->Samples.empty()) << name;
    }
}
