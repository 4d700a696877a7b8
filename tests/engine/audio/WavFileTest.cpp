// Reading sound files: PCM and IMA ADPCM (decoded sample for sample as sox decodes
// them), and damaged or foreign ones refused safely.
#include "engine/audio/WavFile.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

using engine::ParseWav;

namespace {
// Least significant byte first, as RIFF stores numbers: 1000 becomes E8 03 00 00. The braces build
// the string from four characters, so zero bytes are kept instead of ending it.
std::string Le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
// The size field counts the body without its padding: "odd" is written with size 3 and then one
// zero byte, 12 bytes in all with the header.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le32(static_cast<uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
// The byte rate and the block size are derived from the other fields: 2 channels of 16 bits at
// 44100 give 176400 and 4. With 4 bits the block comes out tiny, 1 byte for stereo, and the ADPCM
// refusal below relies on that.
std::string Format(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    return Chunk("fmt ", Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
                             Le16(static_cast<uint16_t>(channels * bits / 8)) + Le16(bits));
}
// The extra 4 is for "WAVE", which the RIFF size includes, while "RIFF" and the size field itself
// are left out.
std::string Riff(const std::string& chunks) { return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }
} // namespace

TEST(WavFile, ReadsPcmAndSkipsOtherChunksWithTheirPadding) {
    const std::string samples = "\x01\x02\x03\x04\x05\x06\x07\x08";
    // The three-byte LIST body puts a padding byte before "data"; a reader that did not skip it
    // would look for the next chunk id one byte too early.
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
    // Each file should fail for its named reason alone, so the other parts are kept plausible: six
    // bytes are two whole 24-bit samples, and twelve are one whole frame of six channels. The last
    // case claims 1000 bytes of data and supplies two.
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "OggS and some more bytes"},
        {"another codec", Riff(Format(2, 1, 22050, 4) + Chunk("data", "abcd"))},
        {"8-bit ADPCM", Riff(Format(0x11, 1, 22050, 8) + Chunk("data", std::string(256, 'x')))},
        {"ADPCM block smaller than its header", Riff(Format(0x11, 2, 22050, 4) + Chunk("data", std::string(8, 'x')))},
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

TEST(WavFile, DecodesImaAdpcmAsSoxDoesAndKeepsTheExactLength) {
    // Each fixture pair: sox's ADPCM encoding of a sweep, and sox's own decoding of it
    // back to 16-bit PCM (which pads the last block; the "fact" chunk gives the length).
    struct Case {
        const char* Adpcm;
        const char* Decoded;
        int Channels;
        // Counted per channel, so a stereo frame is two samples.
        size_t Frames;
    };
    const Case cases[] = {
        {"sweep-mono-adpcm.wav", "sweep-mono-decoded.wav", 1, 1323},
        {"tones-stereo-adpcm.wav", "tones-stereo-decoded.wav", 2, 1103},
    };
    const std::string folder = std::string(SINKSHOT_SOURCE_DIR) + "/tests/engine/audio/fixtures/";
    for (const Case& c : cases) {
        const auto adpcmBytes = engine::Resources::ReadFile(folder + c.Adpcm);
        const auto decodedBytes = engine::Resources::ReadFile(folder + c.Decoded);
        ASSERT_TRUE(adpcmBytes && decodedBytes) << c.Adpcm;
        std::string why;
        const auto sound = ParseWav(*adpcmBytes, &why);
        const auto reference = ParseWav(*decodedBytes);
        ASSERT_TRUE(sound) << c.Adpcm << ": " << why;
        ASSERT_TRUE(reference) << c.Decoded;
        EXPECT_EQ(sound->Channels, c.Channels) << c.Adpcm;
        EXPECT_EQ(sound->SampleRate, 22050) << c.Adpcm;
        EXPECT_EQ(sound->BitsPerSample, 16) << c.Adpcm;
        // Two bytes a sample: 1323 mono frames make 2646 bytes, 1103 stereo frames 4412.
        const size_t bytes = c.Frames * static_cast<size_t>(c.Channels) * 2;
        ASSERT_EQ(sound->Samples.size(), bytes) << c.Adpcm;
        // The reference may be longer because of its padding, but never shorter: std::equal below
        // takes its length from the decoded sound and would read past a shorter reference.
        ASSERT_GE(reference->Samples.size(), bytes) << c.Decoded;
        EXPECT_TRUE(std::equal(sound->Samples.begin(), sound->Samples.end(), reference->Samples.begin())) << c.Adpcm;

        // Data that stops inside a block (a whole block, then its header and two groups)
        // decodes what is there, sample for sample, and nothing past it.
        const size_t block = 256u * static_cast<size_t>(c.Channels);
        // Skips the chunk's id and size, four bytes each, to reach the first block.
        const size_t dataAt = adpcmBytes->find("data") + 8;
        // One whole block, then three 4-byte pieces per channel: the next block's header and two
        // groups. That is 268 bytes for mono and 536 for stereo.
        const size_t kept = block + 4u * static_cast<size_t>(c.Channels) * 3;
        // The 28 bytes after the 12-byte RIFF header are the format chunk, 8 of header and 20 of
        // body. It is copied because Format writes only 16 bytes of body. No "fact" chunk goes
        // along, so the length has to follow from the data.
        const std::string fmt = adpcmBytes->substr(12, 28);
        const auto torn = ParseWav(Riff(fmt + Chunk("data", adpcmBytes->substr(dataAt, kept))), &why);
        ASSERT_TRUE(torn) << c.Adpcm << ": " << why;
        // A channel's 256 bytes are a 4-byte header, which holds one sample, and 252 bytes of two
        // samples each, which makes 505. The torn block adds its header's sample and 8 from each
        // of two groups: 522 frames in all.
        const size_t tornFrames = 505 + 1 + 2 * 8;
        ASSERT_EQ(torn->Samples.size(), tornFrames * static_cast<size_t>(c.Channels) * 2) << c.Adpcm;
        EXPECT_TRUE(std::equal(torn->Samples.begin(), torn->Samples.end(), reference->Samples.begin())) << c.Adpcm;
    }
}
