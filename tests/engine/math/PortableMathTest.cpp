// The portable trigonometry against the C library's double functions rounded to float
// (the correctly rounded answer, give or take a double's last bit), over tables of
// inputs, and its special values against the C library's own.
#include "engine/math/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

namespace {

struct Function {
    const char* Name;
    std::function<float(float)> Ours;
    std::function<double(double)> Reference;
    float Low, High;
};

// Distance in units of the last place between two finite floats of the same sign (the
// bit patterns of such floats are ordered as their values).
int64_t UlpsApart(float a, float b) {
    if (a == b) return 0;
    if (std::signbit(a) != std::signbit(b)) return std::numeric_limits<int64_t>::max();
    uint32_t ua, ub;
    std::memcpy(&ua, &a, sizeof ua);
    std::memcpy(&ub, &b, sizeof ub);
    return std::abs(static_cast<int64_t>(ua) - static_cast<int64_t>(ub));
}

TEST(PortableMathTest, EveryFunctionIsCorrectlyRoundedOverATableOfInputs) {
    const Function functions[] = {
        {"Sin", engine::Sin, [](double x) { return std::sin(x); }, -1000.0f, 1000.0f},
        {"Cos", engine::Cos, [](double x) { return std::cos(x); }, -1000.0f, 1000.0f},
        {"Tan", engine::Tan, [](double x) { return std::tan(x); }, -20.0f, 20.0f},
        {"Asin", engine::Asin, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
        {"Acos", engine::Acos, [](double x) { return std::acos(x); }, -1.0f, 1.0f},
        {"Atan2(x, 0.7)", [](float y) { return engine::Atan2(y, 0.7f); }, [](double y) { return std::atan2(y, static_cast<double>(0.7f)); },
         -50.0f, 50.0f},
        {"Atan2(0.3, x)", [](float x) { return engine::Atan2(0.3f, x); }, [](double x) { return std::atan2(static_cast<double>(0.3f), x); },
         -50.0f, 50.0f},
    };
    constexpr int Inputs = 200000;
    for (const auto& f : functions) {
        int inexact = 0;
        for (int i = 0; i < Inputs; ++i) {
            const float x = f.Low + (f.High - f.Low) * (static_cast<float>(i) / (Inputs - 1));
            const float ours = f.Ours(x);
            const float reference = static_cast<float>(f.Reference(x));
            ASSERT_LE(UlpsApart(ours, reference), 1) << f.Name << "(" << x << "): " << ours << " against " << reference;
            if (ours != reference) ++inexact;
        }
        // Only inputs whose answer lies within a double's rounding of a float halfway point
        // may round the other way: none in a table this size, or very nearly.
        EXPECT_LE(inexact, 2) << f.Name;
    }
}

TEST(PortableMathTest, SinCosIsSinAndCos) {
    for (int i = 0; i < 100000; ++i) {
        const float x = -500.0f + 1000.0f * (static_cast<float>(i) / 99999.0f);
        float s = 0.0f, c = 0.0f;
        engine::SinCos(x, s, c);
        ASSERT_EQ(s, engine::Sin(x)) << x;
        ASSERT_EQ(c, engine::Cos(x)) << x;
    }
}

TEST(PortableMathTest, TinyAndLargeArgumentsStayAccurate) {
    for (float x : {1e-30f, -1e-20f, 1e-7f, 3e-4f, 1234.5f, 65536.0f, 1e5f, -3e5f, 1e6f}) {
        EXPECT_EQ(engine::Sin(x), static_cast<float>(std::sin(static_cast<double>(x)))) << x;
        EXPECT_EQ(engine::Cos(x), static_cast<float>(std::cos(static_cast<double>(x)))) << x;
    }
}

TEST(PortableMathTest, SpecialValuesAreTheCLibrarys) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto same = [](float a, float b) { return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b)); };
    for (float x : {0.0f, -0.0f, inf, -inf, nan}) {
        EXPECT_TRUE(same(engine::Sin(x), std::sin(x))) << "Sin " << x;
        EXPECT_TRUE(same(engine::Cos(x), std::cos(x))) << "Cos " << x;
        EXPECT_TRUE(same(engine::Tan(x), std::tan(x))) << "Tan " << x;
    }
    for (float x : {0.0f, -0.0f, 1.0f, -1.0f, 1.5f, -2.0f, nan}) {
        EXPECT_TRUE(same(engine::Asin(x), std::asin(x))) << "Asin " << x;
        EXPECT_TRUE(same(engine::Acos(x), std::acos(x))) << "Acos " << x;
    }
    const float edges[] = {0.0f, -0.0f, 1.0f, -1.0f, inf, -inf, nan};
    for (float y : edges)
        for (float x : edges) EXPECT_TRUE(same(engine::Atan2(y, x), std::atan2(y, x))) << "Atan2 " << y << ", " << x;
}

} // namespace
