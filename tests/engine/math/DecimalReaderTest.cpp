// The reader against the C library's strtod and strtof (glibc natively): the same bits,
// the same end and the same errno, over hand-picked hard texts and generated ones.
#include "engine/math/DecimalReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

template <class T>
uint64_t Bits(T value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

struct Outcome {
    uint64_t Bits;
    long Read;
    int Error;
    bool operator==(const Outcome&) const = default;
};

template <class T>
Outcome Run(T (*reader)(const char*, char**), const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const T value = reader(text.c_str(), &end);
    const int error = errno;
    // Every NaN of one sign is the same outcome: payloads are not part of the contract.
    const T canonical = std::isnan(value) ? std::copysign(std::numeric_limits<T>::quiet_NaN(), value) : value;
    return {Bits(canonical), static_cast<long>(end - text.c_str()), error};
}

double LibraryDouble(const char* text, char** end) { return std::strtod(text, end); }
float LibraryFloat(const char* text, char** end) { return std::strtof(text, end); }

// Returns how many texts read differently, printing the first few.
int Differences(const std::vector<std::string>& texts) {
    int differences = 0;
    for (const std::string& text : texts) {
        const bool sameDouble = Run(engine::ReadDouble, text) == Run(LibraryDouble, text);
        const bool sameFloat = Run(engine::ReadFloat, text) == Run(LibraryFloat, text);
        if (sameDouble && sameFloat) continue;
        if (++differences <= 10)
            ADD_FAILURE() << "'" << text.substr(0, 80) << "' reads differently as a " << (sameDouble ? "float" : "double");
    }
    return differences;
}

// A decimal text of the exact value halfway between two neighbouring numbers.
std::string Halfway(double low) {
    char text[1200];
    std::snprintf(text, sizeof text, "%.800g", low / 2 + std::nextafter(low, INFINITY) / 2);
    return text;
}

} // namespace

TEST(DecimalReaderTest, ReadsHardTextsAsTheCLibrary) {
    std::vector<std::string> texts = {
        // forms, and where reading stops
        "0", "-0", "1", "2.8", ".5", "5.", ".", " \t\n+3", "-", "+", "e5", "1e", "1e+", "1e-5x", "1.5.2",
        "00000000000000000000000000001", "1_0", "0x", "0xg", "0x1p3", "0x.8", "0x1.8p-1", "0X1P+2", "0x1p",
        "inf", "-Infinity", "infin", "INFINITYX", "nan", "-nan", "nan(123)", "nan(12", "NaN()",
        // overflow, underflow and the edges of both formats
        "1e400", "-1e400", "1e-400", "1e99999999999999999999", "0.1e-1000000000000", "4.9e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "2.2250738585072011e-308",
        "2.2250738585072012e-308", "2.2250738585072014e-308", "1.7976931348623157e308",
        "1.7976931348623158e308", "1.7976931348623159e308", "3.4028235e38", "3.4028236e38",
        "3.40282357e38", "1.17549435e-38", "1.1754942e-38", "1.4e-45", "7e-46", "7.1e-46",
        "0x1.fffffffffffff8p1023", "0x1.fffffffffffff7ffp1023", "0x1p-1074", "0x1p-1075",
        "0x1.0000000000001p-1075", "0x1.ffffffp-127", "0x1.fffffe8p-127",
        // one rounding, not two: a float halfway point that a double read would blur
        "1.000000059604644775390625", "1.00000005960464477539062500001", "1.000000178813934326171875",
        "16777217", "16777216.5", "33554435", "9007199254740993", "9007199254740992.5",
        // off a float halfway point by less than half a double's step
        "1.273441731929779", "2.07815682888031", "3.281300187110901",
        "0.30000001192092896", "123456789012345678901234567890",
    };
    // Halfway points need every one of their digits, and one more tips them.
    for (double low : {5e-324, 2.2250738585072009e-308, 1.0, 0.1, 1e300}) {
        const std::string halfway = Halfway(low);
        texts.insert(texts.end(), {halfway, halfway + "1", halfway + std::string(900, '0') + "1",
                                   halfway.substr(0, halfway.size() - 1)});
    }
    EXPECT_EQ(Differences(texts), 0);
}

TEST(DecimalReaderTest, ReadsGeneratedTextsAsTheCLibrary) {
    std::mt19937_64 random(7);
    std::vector<std::string> texts;
    char text[128];
    while (texts.size() < 200000) {
        const uint64_t pattern = random();
        double d;
        float f;
        const uint32_t low = static_cast<uint32_t>(pattern);
        std::memcpy(&d, &pattern, sizeof d);
        std::memcpy(&f, &low, sizeof f);
        switch (texts.size() % 6) {
        case 0: // every double's shortest round trip, and shorter
            if (!std::isfinite(d)) continue;
            std::snprintf(text, sizeof text, "%.*g", static_cast<int>(random() % 18) + 1, d);
            break;
        case 1: // floats as the dumps write them
            if (!std::isfinite(f)) continue;
            std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 9), static_cast<double>(f));
            break;
        case 2: { // any digits with any exponent
            std::string digits;
            for (int n = static_cast<int>(random() % 30) + 1; n > 0; --n) digits += static_cast<char>('0' + random() % 10);
            std::snprintf(text, sizeof text, "%s.%se%d", digits.substr(0, digits.size() / 2).c_str(),
                          digits.substr(digits.size() / 2).c_str(), static_cast<int>(random() % 700) - 350);
            break;
        }
        case 3: // points halfway between neighbouring doubles, to 40 digits
            if (!std::isfinite(d) || !std::isfinite(std::nextafter(d, INFINITY))) continue;
            std::snprintf(text, sizeof text, "%.40g", d / 2 + std::nextafter(d, INFINITY) / 2);
            break;
        case 4:
            std::snprintf(text, sizeof text, "%a", d);
            break;
        default: // everyday numbers
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 7),
                          static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000) / static_cast<double>(1 + random() % 1000));
        }
        texts.push_back(text);
    }
    EXPECT_EQ(Differences(texts), 0);
}
