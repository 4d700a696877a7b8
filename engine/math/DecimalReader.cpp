#include "engine/math/DecimalReader.h"

#include "engine/math/BigNumber.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace {

// An IEEE binary format: significant bits (the hidden one included) and the exponent
// range of its normal numbers, as in 1.m * 2^e.
struct Format {
    int Width; // bits in all
    int Precision;
    int MinExponent;
    int MaxExponent;
    // Decimal magnitudes (the value below 10^m) beyond which the result is surely
    // infinite or zero, so that the exact path never builds huge numbers.
    int64_t OverflowMagnitude;
    int64_t UnderflowMagnitude;
};
constexpr Format DoubleFormat{64, 53, -1022, 1023, 311, -326};
constexpr Format FloatFormat{32, 24, -126, 127, 41, -48};

// Past this many significant digits the rest only tells whether the value is a little
// more than the digits kept: every halfway point between two doubles has at most 768
// significant decimal digits, so with more kept a "more" flag rounds exactly.
constexpr size_t KeptDecimalDigits = 800;
constexpr size_t KeptHexDigits = 40;

// A number as read: value = (Digits + a little more if Inexact) * Base^Exponent, where
// Digits is the integer of the kept digits (each a value 0-15).
struct Reading {
    bool Negative = false;
    bool Hexadecimal = false;
    std::string Digits;
    bool Inexact = false;
    int64_t Exponent = 0; // of ten, or of two for hexadecimal digits
};

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Whether text starts with word (lower case), case ignored.
bool StartsWithWord(const char* text, const char* word) {
    for (; *word != '\0'; ++text, ++word)
        if ((*text | 0x20) != *word) return false;
    return true;
}

// Reads the digits, the point and the exponent into reading; returns the end of the
// number, or nullptr when there is none.
const char* ReadDigits(const char* p, Reading& reading) {
    const bool hex = p[0] == '0' && (p[1] | 0x20) == 'x' &&
                     (HexValue(p[2]) >= 0 || (p[2] == '.' && HexValue(p[3]) >= 0));
    if (hex) p += 2;
    reading.Hexadecimal = hex;
    const int64_t digitScale = hex ? 4 : 1; // the exponent's units one digit is worth
    const size_t kept = hex ? KeptHexDigits : KeptDecimalDigits;
    bool any = false;
    bool point = false;
    for (;; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        const int value = hex ? HexValue(*p) : (IsDigit(*p) ? *p - '0' : -1);
        if (value < 0) break;
        any = true;
        if (reading.Digits.empty() && value == 0) {
            if (point) reading.Exponent -= digitScale;
        } else if (reading.Digits.size() < kept) {
            reading.Digits.push_back(static_cast<char>(value));
            if (point) reading.Exponent -= digitScale;
        } else {
            reading.Inexact = reading.Inexact || value != 0;
            if (!point) reading.Exponent += digitScale;
        }
    }
    if (!any) return nullptr;
    // The exponent counts only when digits follow its letter (and sign).
    if ((*p | 0x20) == (hex ? 'p' : 'e')) {
        const char* q = p + 1;
        const bool negative = *q == '-';
        if (*q == '-' || *q == '+') ++q;
        if (IsDigit(*q)) {
            int64_t exponent = 0;
            for (; IsDigit(*q); ++q)
                if (exponent < 100000000) exponent = exponent * 10 + (*q - '0');
            reading.Exponent += negative ? -exponent : exponent;
            p = q;
        }
    }
    while (!reading.Digits.empty() && reading.Digits.back() == 0) {
        reading.Digits.pop_back();
        reading.Exponent += digitScale;
    }
    return p;
}

// The bits of an infinity and of the quiet NaN of the format, without sign.
uint64_t InfinityBits(const Format& format) { return uint64_t(2 * format.MaxExponent + 1) << (format.Precision - 1); }
uint64_t NaNBits(const Format& format) { return InfinityBits(format) | uint64_t{1} << (format.Precision - 2); }

// The bits of the value (number + a little more if inexact) * 2^binary, rounded to the
// format, without its sign; sets errno as glibc does.
uint64_t Round(BigNumber number, int64_t binary, bool inexact, const Format& format) {
    const int precision = format.Precision;
    const uint64_t infinity = InfinityBits(format);
    // At least two bits below the kept ones, so that the rounding bit exists.
    int64_t length = number.BitLength();
    if (length < precision + 2) {
        number.ShiftLeft(precision + 2 - length);
        binary -= precision + 2 - length;
        length = precision + 2;
    }
    int64_t exponent = length - 1 + binary; // the value lies in [2^exponent, 2^(exponent+1))
    if (exponent > format.MaxExponent) {
        errno = ERANGE;
        return infinity;
    }
    const int64_t keep = exponent >= format.MinExponent ? precision : precision - (format.MinExponent - exponent);
    if (keep < 0) {
        errno = ERANGE;
        return 0;
    }
    const int64_t drop = length - keep;
    uint64_t mantissa = number.Bits(drop, static_cast<int>(keep));
    const bool half = number.Bit(drop - 1);
    const bool rest = inexact || number.AnyBitBelow(drop - 1);
    if (half && (rest || (mantissa & 1u) != 0)) ++mantissa;
    if (keep == precision) {
        if (mantissa >> precision != 0) {
            mantissa >>= 1;
            if (++exponent > format.MaxExponent) {
                errno = ERANGE;
                return infinity;
            }
        }
        return (uint64_t(exponent + format.MaxExponent - 1) << (precision - 1)) + mantissa;
    }
    // Below the normal range. Tiny is judged after rounding, as on x86: a value that would
    // round up to the smallest normal number at full precision is not tiny.
    const bool roundsUpToNormal = exponent == format.MinExponent - 1 &&
                                  number.Bits(length - precision - 1, precision + 1) == (uint64_t{2} << precision) - 1;
    if ((half || rest) && !roundsUpToNormal) errno = ERANGE;
    return mantissa;
}

// The exact path: the digits as a big integer, scaled by the power of ten (five times
// two), divided where the power is negative, and rounded once.
uint64_t ReadExactly(const Reading& reading, const Format& format) {
    BigNumber number;
    for (char digit : reading.Digits) number.MultiplyAdd(reading.Hexadecimal ? 16 : 10, static_cast<uint32_t>(digit));
    if (reading.Hexadecimal) return Round(number, reading.Exponent, reading.Inexact, format);
    if (reading.Exponent >= 0) {
        number.MultiplyPowerOfFive(reading.Exponent);
        return Round(number, reading.Exponent, reading.Inexact, format);
    }
    BigNumber divisor;
    divisor.MultiplyAdd(1, 1);
    divisor.MultiplyPowerOfFive(-reading.Exponent);
    // Scale so that the quotient has precision + 3 or + 4 bits: enough to round, and it
    // fits in 64 bits.
    const int64_t scale = divisor.BitLength() + format.Precision + 3 - number.BitLength();
    if (scale >= 0) number.ShiftLeft(scale);
    else divisor.ShiftLeft(-scale);
    int64_t step = number.BitLength() - divisor.BitLength();
    divisor.ShiftLeft(step);
    uint64_t quotient = 0;
    for (; step >= 0; --step) {
        quotient <<= 1;
        if (BigNumber::Compare(number, divisor) >= 0) {
            number.Subtract(divisor);
            quotient |= 1u;
        }
        divisor.ShiftRightOne();
    }
    BigNumber wide;
    wide.MultiplyAdd(1, static_cast<uint32_t>(quotient >> 32));
    wide.ShiftLeft(32);
    wide.MultiplyAdd(1, static_cast<uint32_t>(quotient));
    return Round(wide, reading.Exponent - scale, reading.Inexact || !number.IsZero(), format);
}

// The digits as an integer when they fit in 64 bits.
bool SmallInteger(const Reading& reading, uint64_t& value) {
    if (reading.Hexadecimal || reading.Inexact || reading.Digits.size() > 19) return false;
    value = 0;
    for (char digit : reading.Digits) value = value * 10 + static_cast<uint64_t>(digit);
    return true;
}

// Clinger's fast path: an integer below 2^53 and a power of ten up to 10^22 are both
// exact doubles, so one multiply or divide rounds the exact value once.
bool ReadFast(const Reading& reading, double& result) {
    uint64_t digits = 0;
    if (!SmallInteger(reading, digits) || digits > (uint64_t{1} << 53) || reading.Exponent < -22 || reading.Exponent > 22)
        return false;
    double power = 1.0;
    for (int64_t i = 0; i < (reading.Exponent < 0 ? -reading.Exponent : reading.Exponent); ++i) power *= 10.0;
    const double value = static_cast<double>(digits);
    result = reading.Exponent < 0 ? value / power : value * power;
    return true;
}

template <class Result, class Bits>
Result FromBits(Bits bits) {
    Result result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// The bits of the number text starts with, in the format: both readers in one, since
// every step but the last rounding is the same for both.
uint64_t ReadBits(const char* text, char** end, const Format& format) {
    const char* p = text;
    while (IsBlank(*p)) ++p;
    Reading reading;
    reading.Negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const uint64_t sign = uint64_t{reading.Negative ? 1u : 0u} << (format.Width - 1);
    const auto done = [&](const char* at, uint64_t bits) {
        if (end != nullptr) *end = const_cast<char*>(at);
        return bits | sign;
    };
    if (StartsWithWord(p, "inf")) return done(p + (StartsWithWord(p, "infinity") ? 8 : 3), InfinityBits(format));
    if (StartsWithWord(p, "nan")) {
        p += 3;
        if (*p == '(') {
            const char* q = p + 1;
            while (IsDigit(*q) || IsLetter(*q) || *q == '_') ++q;
            if (*q == ')') p = q + 1;
        }
        return done(p, NaNBits(format));
    }
    const char* after = ReadDigits(p, reading);
    if (after == nullptr) return done(text, 0) & ~sign;
    if (reading.Digits.empty()) return done(after, 0);
    const int64_t magnitude = static_cast<int64_t>(reading.Digits.size()) + reading.Exponent;
    if (!reading.Hexadecimal && (magnitude > format.OverflowMagnitude || magnitude < format.UnderflowMagnitude)) {
        errno = ERANGE;
        return done(after, magnitude > 0 ? InfinityBits(format) : 0);
    }
    double fast = 0.0;
    if (ReadFast(reading, fast)) {
        if (format.Width == 64) return done(after, FromBits<uint64_t>(fast));
        // A float rounded from the double is the float nearest the exact value unless
        // the double fell exactly on a point halfway between two floats (rounding is
        // monotonic, and those points are doubles), or out of the normal floats.
        const uint64_t bits = FromBits<uint64_t>(fast);
        const bool halfway = (bits & ((uint64_t{1} << 29) - 1)) == uint64_t{1} << 28;
        if (!halfway && fast >= std::numeric_limits<float>::min() && fast <= std::numeric_limits<float>::max())
            return done(after, FromBits<uint32_t>(static_cast<float>(fast)));
    }
    return done(after, ReadExactly(reading, format));
}

} // namespace

double ReadDouble(const char* text, char** end) {
    return FromBits<double>(ReadBits(text, end, DoubleFormat));
}

float ReadFloat(const char* text, char** end) {
    return FromBits<float>(static_cast<uint32_t>(ReadBits(text, end, FloatFormat)));
}

} // namespace engine
