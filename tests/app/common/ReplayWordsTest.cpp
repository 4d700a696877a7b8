// A replay's words come back exactly as written: every float bit for bit (durations and
// positions must replay the same frames), every byte of a text (a typed name may hold
// anything), and a damaged quoted word is refused rather than read as something else.
#include "app/common/ReplayWords.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace sinkshot::replay;

namespace {

// Float equality holds 0.0f and -0.0f equal and a NaN unequal to itself, so exactness is checked
// on the bits.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

TEST(ReplayWords, FloatsReadBackBitForBit) {
    const float values[] = {1.0f / 60.0f, 0.0f,     -0.0f,       FLT_MIN,      FLT_MAX,     -FLT_MAX,
                            FLT_TRUE_MIN, 1e-40f,   0.1f,        539.99994f,   -1234.5678f, 1e30f,
                            16777217.0f,  3.0e-39f, 0.33333334f, 2.3509886e-38f};
    for (const float value : values) {
        const std::string word = FloatWord(value);
        // None of the values is 1, so a read that reports success without storing a result fails
        // the comparison below, even for 0.0f.
        float back = 1.0f;
        ASSERT_TRUE(ReadFloat({word, false}, back)) << word;
        EXPECT_EQ(Bits(back), Bits(value)) << word;
    }
    // 1/60 is 1.0666... times 2^-6. The 23 fraction bits end halfway through the sixth hex digit,
    // so that digit is even, and rounding gives 2.
    EXPECT_EQ(FloatWord(1.0f / 60.0f), "0x1.111112p-6");
}

TEST(ReplayWords, OnlyStoredFloatsMayBeNotANumberOrInfinite) {
    float f = 0;
    for (const char* word : {"nan", "inf", "-inf", "1e999", "", "0x1p+0 ", "1,5", "one"})
        EXPECT_FALSE(ReadFloat({word, false}, f)) << word;
    // The second member marks a word as quoted, and that alone refuses a text that would read as a
    // number.
    EXPECT_FALSE(ReadFloat({"1", true}, f)) << "a quoted number is a text";
    ASSERT_TRUE(ReadStoredFloat({FloatWord(NAN), false}, f));
    EXPECT_TRUE(std::isnan(f));
    ASSERT_TRUE(ReadStoredFloat({FloatWord(-INFINITY), false}, f));
    EXPECT_EQ(f, -INFINITY);
}

TEST(ReplayWords, EveryByteOfATextSurvivesAndStaysOnOneLine) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // The empty text and the one of two spaces would vanish if a line were split at blanks without
    // regard to quotes.
    for (const std::string& text : {all, std::string(), std::string("Ada \"the\" \\ one"), std::string("  ")}) {
        const std::string word = TextWord(text);
        EXPECT_EQ(word.find('\n'), std::string::npos);
        std::string reason;
        // The word stands twice so that the first copy must end exactly at its closing quote for
        // the second to be found.
        const auto words = SplitWords("text " + word + " " + word, reason);
        ASSERT_TRUE(words) << reason;
        ASSERT_EQ(words->size(), 3u);
        EXPECT_TRUE((*words)[1].Quoted);
        EXPECT_TRUE((*words)[1].Value == text);
        EXPECT_TRUE((*words)[2].Value == text);
    }
}

TEST(ReplayWords, ADamagedQuotedTextIsRefused) {
    // In order: no closing quote, a closing quote that is escaped, a hex escape with one digit, an
    // unknown escape, and a character straight after the closing quote.
    for (const char* line : {"text \"Ada", "text \"Ada\\\"", "text \"\\x4\"", "text \"\\q\"", "text \"Ada\"x"}) {
        std::string reason;
        EXPECT_FALSE(SplitWords(line, reason)) << line;
        EXPECT_FALSE(reason.empty()) << line;
    }
}

} // namespace
