#include "engine/math/PortableMath.h"

#include <cmath>

namespace engine {

namespace {

constexpr double Pi = 3.14159265358979311600e+00;
constexpr double HalfPi = 1.57079632679489655800e+00;
constexpr double TwoOverPi = 6.36619772367581382433e-01;
// pi/2 in two parts: the first has its low 22 bits zero, so k * HalfPiHigh is exact for
// every |k| below 2^22 and the reduction loses nothing to cancellation.
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiLow = 6.07710050650619224932e-11;

// sin(r) for |r| <= pi/4: the Taylor series to r^17, whose remainder (below 1e-19) is far
// under a double's rounding.
double SinKernel(double r) {
    const double z = r * r;
    double p = 1.0 / 355687428096000.0;
    p = p * z - 1.0 / 1307674368000.0;
    p = p * z + 1.0 / 6227020800.0;
    p = p * z - 1.0 / 39916800.0;
    p = p * z + 1.0 / 362880.0;
    p = p * z - 1.0 / 5040.0;
    p = p * z + 1.0 / 120.0;
    p = p * z - 1.0 / 6.0;
    return r + r * z * p;
}

// cos(r) for |r| <= pi/4: the Taylor series to r^18.
double CosKernel(double r) {
    const double z = r * r;
    double p = -1.0 / 6402373705728000.0;
    p = p * z + 1.0 / 20922789888000.0;
    p = p * z - 1.0 / 87178291200.0;
    p = p * z + 1.0 / 479001600.0;
    p = p * z - 1.0 / 3628800.0;
    p = p * z + 1.0 / 40320.0;
    p = p * z - 1.0 / 720.0;
    p = p * z + 1.0 / 24.0;
    p = p * z - 0.5;
    return 1.0 + z * p;
}

struct Reduced {
    double R;     // x - k pi/2, in [-pi/4, pi/4]
    int Quadrant; // k mod 4
};

Reduced Reduce(float x) {
    const double k = std::floor(static_cast<double>(x) * TwoOverPi + 0.5);
    const double r = (static_cast<double>(x) - k * HalfPiHigh) - k * HalfPiLow;
    const double quadrant = k - 4.0 * std::floor(k * 0.25);
    return {r, static_cast<int>(quadrant)};
}

// atan(t) for t >= 0 (infinity included): folded into [0, 1] by atan(t) = pi/2 - atan(1/t),
// halved twice by atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))) to below tan(pi/16), then the
// series to t^25, whose remainder is under 1e-17 of the result.
double AtanOfNonNegative(double t) {
    const bool folded = t > 1.0;
    if (folded) t = 1.0 / t;
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double z = t * t;
    double p = 1.0 / 25.0;
    for (int n = 11; n >= 0; --n) p = p * -z + 1.0 / (2 * n + 1);
    const double a = 4.0 * t * p;
    return folded ? HalfPi - a : a;
}

double AtanOfRatio(double y, double x) {
    // Both are floats: the quotient neither overflows nor underflows in double.
    const double a = AtanOfNonNegative(std::fabs(y / x));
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
    const double a = AtanOfRatio(y, x);
    return static_cast<float>(std::copysign(a, static_cast<double>(y)));
}

float Asin(float value) {
    if (std::isnan(value) || value == 0.0f) return value;
    const double v = value;
    if (std::fabs(v) > 1.0) return std::nanf("");
    // asin(v) = atan(v / sqrt(1 - v^2)); at |v| = 1 the quotient is infinite and gives pi/2.
    const double a = AtanOfNonNegative(std::fabs(v) / std::sqrt((1.0 - v) * (1.0 + v)));
    return static_cast<float>(std::copysign(a, v));
}

float Acos(float value) {
    if (std::isnan(value)) return value;
    const double v = value;
    if (std::fabs(v) > 1.0) return std::nanf("");
    if (v == 0.0) return static_cast<float>(HalfPi);
    // acos(v) = atan2(sqrt(1 - v^2), v): no cancellation near v = 1, where acos is small.
    return static_cast<float>(AtanOfRatio(std::sqrt((1.0 - v) * (1.0 + v)), v));
}

} // namespace engine
