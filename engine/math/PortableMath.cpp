#include "engine/math/PortableMath.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double Pi = 3.14159265358979311600e+00;
constexpr double HalfPi = 1.57079632679489655800e+00;
constexpr double TwoOverPi = 6.36619772367581382433e-01;
// pi/2 in two parts: the first has its low 22 bits zero, so k * HalfPiHigh is exact for
// every |k| below 2^22 and the reduction loses nothing to cancellation.
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiLow = 6.07710050650619224932e-11;

// sin(r) for |r| <= pi/4: the Taylor series to r^13, whose remainder (below 3e-14 of the
// result) is a millionth of a float's rounding step. The polynomial in z = r^2 is
// evaluated in pairs (Estrin's scheme), which keeps the chain of dependent operations
// short; the order of the operations is written out, so every target rounds alike.
double SinKernel(double r) {
    const double z = r * r, z2 = z * z, z4 = z2 * z2;
    const double p = (-1.0 / 6.0 + z * (1.0 / 120.0)) + z2 * (-1.0 / 5040.0 + z * (1.0 / 362880.0)) +
                     z4 * (-1.0 / 39916800.0 + z * (1.0 / 6227020800.0));
    return r + r * z * p;
}

// cos(r) for |r| <= pi/4: the Taylor series to r^14 (remainder below 2e-15).
double CosKernel(double r) {
    const double z = r * r, z2 = z * z, z4 = z2 * z2;
    const double p = (-0.5 + z * (1.0 / 24.0)) + z2 * (-1.0 / 720.0 + z * (1.0 / 40320.0)) +
                     z4 * ((-1.0 / 3628800.0 + z * (1.0 / 479001600.0)) + z2 * (-1.0 / 87178291200.0));
    return 1.0 + z * p;
}

struct Reduced {
    double R;     // x - k pi/2, in [-pi/4, pi/4]
    int Quadrant; // k mod 4
};

Reduced Reduce(float x) {
    const double scaled = static_cast<double>(x) * TwoOverPi;
    if (std::fabs(scaled) < 4194304.0) {
        // The nearest whole number: adding and taking away 1.5 * 2^52 rounds away the
        // fraction (exact, branch-free, and far cheaper natively than a library call).
        constexpr double Round = 6755399441055744.0;
        const double k = (scaled + Round) - Round;
        return {(static_cast<double>(x) - k * HalfPiHigh) - k * HalfPiLow, static_cast<int32_t>(k) & 3};
    }
    // Beyond, k * HalfPiHigh rounds: still the same bits everywhere, if less accurate.
    const double k = std::floor(scaled + 0.5);
    const double quadrant = k - 4.0 * std::floor(k * 0.25);
    return {(static_cast<double>(x) - k * HalfPiHigh) - k * HalfPiLow, static_cast<int>(quadrant)};
}

// atan(k/8) for k = 0..8, the centres of the reduction below.
constexpr double AtanOfEighths[9] = {
    0.0,
    0.12435499454676144,
    0.24497866312686414,
    0.35877067027057225,
    0.4636476090008061,
    0.5585993153435624,
    0.6435011087932844,
    0.7188299996216245,
    0.7853981633974483,
};

// atan(t) for t in [0, 1]: atan(t) = atan(c) + atan((t - c) / (1 + t c)) with c the nearest
// eighth, which leaves |u| <= 1/16 for the series to u^9 (remainder below 5e-15 of the result).
double AtanOfUnit(double t) {
    const int k = static_cast<int>(t * 8.0 + 0.5);
    const double c = k * 0.125;
    const double u = (t - c) / (1.0 + t * c);
    const double z = u * u;
    double p = 1.0 / 9.0;
    p = p * z - 1.0 / 7.0;
    p = p * z + 1.0 / 5.0;
    p = p * z - 1.0 / 3.0;
    return AtanOfEighths[k] + (u + u * z * p);
}

// The angle of (x, y) for finite, non-negative y and non-zero x: folded into [0, 1] by
// atan(t) = pi/2 - atan(1/t), so there is one division and no overflow.
double AngleOf(double y, double x) {
    const double ax = std::fabs(x);
    const double a = y <= ax ? AtanOfUnit(y / ax) : HalfPi - AtanOfUnit(ax / y);
    return x > 0.0 ? a : Pi - a;
}

} // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    if (radians == 0.0f) return radians; // keeps -0
    const Reduced x = Reduce(radians);
    switch (x.Quadrant) {
        case 0: return static_cast<float>(SinKernel(x.R));
        case 1: return static_cast<float>(CosKernel(x.R));
        case 2: return static_cast<float>(-SinKernel(x.R));
        default: return static_cast<float>(-CosKernel(x.R));
    }
}

float Cos(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const Reduced x = Reduce(radians);
    switch (x.Quadrant) {
        case 0: return static_cast<float>(CosKernel(x.R));
        case 1: return static_cast<float>(-SinKernel(x.R));
        case 2: return static_cast<float>(-CosKernel(x.R));
        default: return static_cast<float>(SinKernel(x.R));
    }
}

void SinCos(float radians, float& sine, float& cosine) {
    if (!std::isfinite(radians) || radians == 0.0f) {
        sine = Sin(radians);
        cosine = Cos(radians);
        return;
    }
    const Reduced x = Reduce(radians);
    const double s = SinKernel(x.R), c = CosKernel(x.R);
    switch (x.Quadrant) {
        case 0: sine = static_cast<float>(s), cosine = static_cast<float>(c); break;
        case 1: sine = static_cast<float>(c), cosine = static_cast<float>(-s); break;
        case 2: sine = static_cast<float>(-s), cosine = static_cast<float>(-c); break;
        default: sine = static_cast<float>(-c), cosine = static_cast<float>(s); break;
    }
}

float Tan(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    if (radians == 0.0f) return radians;
    const Reduced x = Reduce(radians);
    const double s = SinKernel(x.R), c = CosKernel(x.R);
    return static_cast<float>((x.Quadrant & 1) ? -c / s : s / c);
}

float Atan2(float y, float x) {
    if (std::isnan(y) || std::isnan(x)) return y + x;
    if (std::isinf(y) || std::isinf(x)) {
        // The C library's limits: the angle of the infinite side, or of both.
        const double xs = std::isinf(x) ? std::copysign(1.0, x) : 0.0;
        const double ys = std::isinf(y) ? std::copysign(1.0, y) : 0.0;
        double a;
        if (xs != 0.0 && ys != 0.0)
            a = xs > 0.0 ? HalfPi * 0.5 : HalfPi * 1.5;
        else if (xs != 0.0)
            a = xs > 0.0 ? 0.0 : Pi;
        else
            a = HalfPi;
        return static_cast<float>(std::copysign(a, static_cast<double>(y)));
    }
    if (y == 0.0f) {
        // atan2(+-0, +0) is +-0 and atan2(+-0, -0 or negative) is +-pi.
        if (x > 0.0f || (x == 0.0f && !std::signbit(x))) return y;
        return static_cast<float>(std::copysign(Pi, static_cast<double>(y)));
    }
    if (x == 0.0f) return static_cast<float>(std::copysign(HalfPi, static_cast<double>(y)));
    const double a = AngleOf(std::fabs(static_cast<double>(y)), x);
    return static_cast<float>(std::copysign(a, static_cast<double>(y)));
}

float Asin(float value) {
    if (std::isnan(value) || value == 0.0f) return value;
    const double v = value;
    if (std::fabs(v) > 1.0) return std::nanf("");
    // asin(v) is the angle of (sqrt(1 - v^2), |v|), signed as v; at |v| = 1 that is pi/2.
    const double a = AngleOf(std::fabs(v), std::sqrt((1.0 - v) * (1.0 + v)));
    return static_cast<float>(std::copysign(a, v));
}

float Acos(float value) {
    if (std::isnan(value)) return value;
    const double v = value;
    if (std::fabs(v) > 1.0) return std::nanf("");
    if (v == 0.0) return static_cast<float>(HalfPi);
    // acos(v) is the angle of (v, sqrt(1 - v^2)): no cancellation near v = 1, where acos is small.
    return static_cast<float>(AngleOf(std::sqrt((1.0 - v) * (1.0 + v)), v));
}

} // namespace engine
