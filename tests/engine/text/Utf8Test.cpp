// Reading typed and stored text, including text damaged in storage: each maximal
// ill-formed subpart reads as one U+FFFD, as the settings file and the dump write it.
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

using engine::DecodeUtf8;
using engine::EncodeUtf8;

namespace {
constexpr uint32_t Bad = engine::ReplacementCharacter;

std::string Reencoded(const std::string& text) {
    std::string out;
    for (uint32_t cp : DecodeUtf8(text)) out += EncodeUtf8(cp);
    return out;
}

// How the settings file and the dump write a string (nlohmann's replacing serialiser).
std::string AsJsonWrites(const std::string& text) {
    const std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}
} // namespace

TEST(Utf8, ReadsEachMaximalIllFormedSubpartAsOneReplacement) {
    struct Case {
        std::string Text;
        std::vector<uint32_t> CodePoints;
    };
    const Case cases[] = {
        {"Ada", {'A', 'd', 'a'}},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80", {'Z', 'o', 0xEB, ' ', 0x20AC, ' ', 0x1F600}},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", {0xFFFF, 0x10FFFF}},  // the ends of the ranges
        {"a\xFF" "b", {'a', Bad, 'b'}},                         // a byte that starts nothing
        {"a\x80\xBF" "b", {'a', Bad, Bad, 'b'}},                 // stray continuation bytes
        {"\xC3\x28", {Bad, '('}},                                // a lead whose follower is not one
        {"a\xC3" "b", {'a', Bad, 'b'}},
        {"ab\xE2\x82", {'a', 'b', Bad}},                         // cut off at the end: one mark
        {"\xE2\x82", {Bad}},
        {"\xF0\x9F\x98", {Bad}},
        {"\xE1\x80" "A", {Bad, 'A'}},                            // cut off before another character
        {"\xC0\x80", {Bad, Bad}},                                // an overlong NUL
        {"\xE0\x80\xAF", {Bad, Bad, Bad}},                       // an overlong slash
        {"\xED\xA0\x80", {Bad, Bad, Bad}},                       // a surrogate
        {"\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}},              // above U+10FFFF
        {"\xF5\xBF", {Bad, Bad}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.Text), c.CodePoints) << testing::PrintToString(c.Text);
        EXPECT_EQ(engine::CountCodePoints(c.Text), c.CodePoints.size()) << testing::PrintToString(c.Text);
    }
}

TEST(Utf8, ReadsDamagedTextAsTheSettingsFileAndTheDumpWriteIt) {
    // Bytes around every boundary of the decoding table, in random strings.
    const unsigned char bytes[] = {'a',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                   0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, sizeof bytes - 1), length(1, 8);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n) text += static_cast<char>(bytes[pick(random)]);
        ASSERT_EQ(Reencoded(text), AsJsonWrites(text)) << testing::PrintToString(text);
    }
}

TEST(Utf8, PrefixesNeverCutACharacter) {
    const std::string text = "Z\xC3\xAB\xE2\x82" "b"; // Z, e-umlaut, a cut-off sequence, b
    const size_t expected[] = {0, 1, 3, 5, 6, 6};
    for (size_t count = 0; count < std::size(expected); ++count)
        EXPECT_EQ(engine::PrefixBytes(text, count), expected[count]) << count;
}

TEST(Utf8, EncodesScalarValuesAndMarksTheRest) {
    for (uint32_t cp : {0x41u, 0xE9u, 0x7FFu, 0x800u, 0x20ACu, 0xFFFFu, 0x10000u, 0x1F600u, 0x10FFFFu})
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(cp)), std::vector<uint32_t>{cp}) << cp;
    for (uint32_t cp : {0xD800u, 0xDFFFu, 0x110000u}) EXPECT_EQ(EncodeUtf8(cp), "\xEF\xBF\xBD") << cp;
}
